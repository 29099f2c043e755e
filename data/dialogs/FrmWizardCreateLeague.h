#pragma once

#include "DicCountry.h"
#include "DlgForm.h"
#include "LeagueDataList.h"
#include "LeagueNames.h"

#include <array>
#include <cstdint>
#include <map>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

class QButtonGroup;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTreeWidget;

// The league creation wizard: sixteen steps from the season to the
// calendar. It starts from a template league (the league whose season,
// country and name the host gives), proposes its values and copies its
// players, referees, stadiums, cities and settings; teams may come from the
// country's other leagues of that season, as the leagues up/down file says.
// On Terminate the league file is created, saved and left open in the
// library's open-league list.
class TFormWizardCreateLeague : public TDlgForm {
public:
    static constexpr int StepCount = 16;

    explicit TFormWizardCreateLeague(QWidget* owner);
    ~TFormWizardCreateLeague() override;

    // Called once before the wizard is shown; years 0 and empty names give
    // no template. The template is the league of `templateFile` when one is
    // given, else the league of those years, country and name.
    void SetDefaults(std::uint16_t firstYear, std::uint16_t secondYear, const std::string& country,
                     const std::string& league, const QString& templateFile = {});
    // The league made by Terminate; 0 when none was.
    data::TLeagueDataList::Handle CreatedLeague() const { return created_; }
    int StepNumber() const { return step_; }

    void reject() override;

private:
    // A team taken from another league: its name and that league.
    struct TTeamSource {
        std::string team;
        data::TLeagueData* league = nullptr;
    };

    // Form and steps (FrmWizardCreateLeague.cpp).
    void BuildForm();
    QWidget* MakeStep(int step, QWidget* content);
    QComboBox* MakeCombo(const char* name, bool editable);
    QRadioButton* MakeRadio(QWidget* parent, const char* name, int textId, bool checked);
    void ShowStep();
    void UpdateButtons();
    void NextClick();
    void PreviousClick();
    bool LeaveStep();
    void EnterStep();
    bool SeasonValid() const;
    bool PointsValid() const;
    int TeamCount() const;
    bool HomeAndAway() const;
    std::string StoredCountry() const;
    QString ShownCountry(const std::string& stored) const;
    void FindTemplate(std::uint16_t firstYear, std::uint16_t secondYear, const std::string& country,
                      const std::string& league, const QString& templateFile);
    void SuggestSeason();
    void BuildLeagueProposals();

    // Other leagues, teams, players and referees (FrmWizardCreateLeagueTeams.cpp).
    std::vector<QString> OtherLeagueFiles(bool upDownOnly) const;
    bool HasUpDownLeagues();
    void BuildUpDownTree();
    void ReleaseOtherLeagues();
    void BuildTeamStep();
    void UpdateTeamButtons();
    void AddTeamClick();
    void ModifyTeamClick();
    void DeleteTeamClick();
    bool FindTeamSource(const std::string& name, data::TLeagueData*& league,
                        std::int16_t& team) const;
    // The source team's players sorted by name.
    std::vector<leaguenames::PlayerEntry> SourcePlayers(int teamItem) const;
    bool NextTeamWithPlayers();
    bool PreviousTeamWithPlayers();
    void FillPlayersStep();
    void StorePlayerChecks();
    void FillRefereesStep();

    // Terminate (FrmWizardCreateLeagueCreate.cpp).
    void ButtonTerminateClick();
    void CopyTemplateData(data::TLeagueData& league);
    void CopyBlazons(data::TLeagueData& league);

    TDicCountry countryDictionary_;
    int step_ = 1;
    std::uint16_t givenFirstYear_ = 0;
    std::uint16_t givenSecondYear_ = 0;
    std::string givenCountry_;
    std::string givenLeague_;
    QString lastTeamCountry_;
    bool leagueListBuilt_ = false;
    bool templateOpenedHere_ = false;
    data::TLeagueDataList::Handle templateHandle_ = 0;
    data::TLeagueData* template_ = nullptr;
    bool playerChoices_ = false;
    std::map<int, std::vector<bool>> playerChecks_;
    bool refereesListed_ = false;
    bool templateHasReferees_ = false;
    int playersTeamItem_ = 0;
    QStringList knownTeamNames_;
    QStringList keptTeamNames_;
    std::vector<TTeamSource> teamSources_;
    std::vector<data::TLeagueDataList::Handle> otherLeagues_;
    bool building_ = false;
    data::TLeagueDataList::Handle created_ = 0;

    QLabel* labelTopTitle_ = nullptr;
    QLabel* labelTopDescription_ = nullptr;
    QStackedWidget* notebook_ = nullptr;
    QPushButton* buttonPrevious_ = nullptr;
    QPushButton* buttonNext_ = nullptr;
    QPushButton* buttonTerminate_ = nullptr;
    QPushButton* buttonCancel_ = nullptr;

    QComboBox* yearBegin_ = nullptr;
    QComboBox* yearEnd_ = nullptr;
    QComboBox* countryName_ = nullptr;
    QComboBox* leagueName_ = nullptr;
    QComboBox* teamNumber_ = nullptr;
    QRadioButton* homeAwayYes_ = nullptr;
    QComboBox* daysNumber_ = nullptr;
    QRadioButton* firstLeagueYes_ = nullptr;
    QTreeWidget* upDownTree_ = nullptr;
    std::array<QComboBox*, 6> marks_{};
    // The four position icons of the players step.
    std::array<QPixmap, 4> jobIcons_;
    QListWidget* teamList_ = nullptr;
    QComboBox* teamName_ = nullptr;
    QPushButton* teamAdd_ = nullptr;
    QPushButton* teamModify_ = nullptr;
    QPushButton* teamDelete_ = nullptr;
    QRadioButton* playersYes_ = nullptr;
    QListWidget* teamPlayers_ = nullptr;
    QRadioButton* refereesYes_ = nullptr;
    QListWidget* referees_ = nullptr;
    QRadioButton* calendarYes_ = nullptr;
};
