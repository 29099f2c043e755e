#pragma once

#include "CalendarGames.h"
#include "DicCountry.h"
#include "DlgForm.h"
#include "WorkLeague.h"

#include <array>
#include <cstdint>
#include <optional>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <vector>

class TFixtureRowDelegate;
class TGestPict;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTreeWidget;
class QWidget;

// The league editor: everything about one league that is not a matchday
// result, on eight pages (general, table, teams, players, referees, marks,
// calendar). It works on a private working copy of the league; Save writes
// the copy to the league file and the editor stays open.
class TFormEditLeague : public TDlgForm {
public:
    static constexpr int PageCount = 8;

    explicit TFormEditLeague(QWidget* owner);

    // Opens the working copy on the file of the open league and fills every
    // page; false, with no copy, when the league is not open or its file does
    // not read.
    bool SetLeague(std::uint32_t handle);
    // 1 once the league file was rewritten, else 0.
    std::uint16_t EditLeagueResult() const { return editLeagueResult_; }

    // The close question when there are unsaved changes; Close, Escape and
    // the window's close box all come here.
    void reject() override;

private:
    enum Page {
        GeneralPage,
        TablePage,
        TeamsNode,
        TeamPage,
        PlayersPage,
        RefereesPage,
        MarksPage,
        CalendarPage
    };

    // Form and pages (FrmEditLeague.cpp).
    void BuildForm();
    void SetCaptionsAndPages();
    int CurrentPage() const;
    void TreeViewPageClick();
    void FillAllPages();
    bool StoreAllPages();
    void MarkModified();
    void ButtonSaveClick();
    void SaveLeagueXml();
    void LoadLeagueXml();
    void SetTracked(bool tracked) { changesTracked_ = tracked; }
    QString ShownCountry(const std::string& stored) const;

    // General page (FrmEditLeagueGeneral.cpp).
    QWidget* BuildGeneralPage();
    void FillGeneralPage();
    void StoreGeneralPage();
    bool GeneralPageStorable();

    // Points, qualification places and ranking rules (FrmEditLeagueTable.cpp).
    QWidget* BuildTablePage();
    void FillRuleLists();
    void FillTablePage();
    void FillPoints();
    void ShowQualificationPanel();
    // Checks the page before anything is written: a value the league cannot
    // keep (256 or more) or more rules than it keeps is refused with a
    // message and false.
    bool TablePageStorable();
    void StorePoints(bool withdrawal);
    void StoreTablePage();
    void MoveRule(QListWidget* from, QListWidget* to);

    // Marks page (FrmEditLeagueMarks.cpp).
    QWidget* BuildMarksPage();
    void FillMarksPage();
    void ShowMarkType();
    void FillDefaultMarks(int count, int highest, int index);
    void StoreMarkType();
    void UpdateAverageCombos();

    // Team description page (FrmEditLeagueTeams.cpp).
    QWidget* BuildTeamPage();
    void FillTeamList();
    void ShowTeam(int item);
    void StoreTeam(int item);
    void TeamListClick(int item);
    void TeamNameChange();
    void BuildTeamIcons();

    // Blazons of the team page (FrmEditLeagueBlazons.cpp).
    QWidget* BuildBlazonControls(QWidget* parent);
    void LoadBlazons();
    void ShowBlazon(int item);
    void StoreBlazon(int item);
    void BlazonOpenClick();
    void BlazonDeleteClick();
    void BlazonSaveAsClick();
    // False when the picture file could not be written.
    bool SaveBlazonPicture(const TGestPict& pictures, const QString& file, const QString& extension,
                           int format) const;
    void TransparentClick();
    void StoreBlazons();

    // Players page (FrmEditLeaguePlayers.cpp).
    QWidget* BuildPlayersPage();
    void FillPlayerTeams();
    // Fills the chosen team's players, the row of entry `select` (or the
    // first) selected.
    void FillPlayers(int select = 0);
    int PlayersTeam() const;
    int PlayerEntryOfRow(int row) const;
    void ShowPlayer(int row);
    void UpdatePlayerButtons(bool nameChanged);
    int FreePlayerEntry(int team) const;
    void AddPlayerClick();
    void ModifyPlayerClick();
    void DeletePlayerClick();
    void MovePlayerClick();
    void SavePlayersXml();
    void LoadPlayersXml();

    // Referees page (FrmEditLeagueReferees.cpp).
    QWidget* BuildRefereesPage();
    void FillReferees();
    void UpdateRefereeButtons();
    void RefereeClick();
    bool RefereeInUse(int entry) const;
    void AddRefereeClick();
    void UpdateRefereeClick();
    void DeleteRefereeClick();

    // Calendar page (FrmEditLeagueCalendar.cpp).
    QWidget* BuildCalendarPage();
    void PrepareCalendar();
    void FillCalendarDay();
    void ShowDatePicker(int row);
    void PlaceDatePicker();
    void StoreGameDate();
    void PlaceTeamClick();
    void DeleteFixtureClick();
    void DeleteAllFixturesClick();
    void FillOutwardDays();
    void OutwardDayClick();
    QString MatchdayText(int matchday) const;
    QDate GameDate(int matchday, int game) const;
    void SetGameDate(int matchday, int game, const QDate& date);
    // The shown matchday's fixtures changed: each slot takes the game of its
    // pairing, then the matchday is shown again.
    void FixturesChanged();
    // Before Save: the played games whose pairing no longer stands are
    // named, and dropped only on Yes.
    bool DroppedGamesAllowed();

    data::TLeagueData* work() const { return workLeague_.league(); }
    QString ToText(const std::string& stored) const;
    static std::string ToStored(const QString& text);

    std::uint16_t editLeagueResult_ = 0;
    TWorkLeague workLeague_;
    TDicCountry countryDictionary_;
    bool changesTracked_ = true;
    bool countryChanged_ = false;
    bool teamNamesChanged_ = false;
    bool closeAllowed_ = true;
    int currentTeamItem_ = -1;
    int calendarDay_ = 1;
    int calendarGame_ = 1;
    int markType_ = 1;
    bool outwardDaysOffered_ = false;
    std::vector<QPixmap> teamIcons_;
    std::vector<QPixmap> calendarTeamIcons_;
    std::array<QPixmap, 4> jobIcons_;

    QTreeWidget* treeViewPage_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QLabel* panelTitle_ = nullptr;
    QLabel* imageLogoPage_ = nullptr;
    QPushButton* buttonSave_ = nullptr;

    // General page.
    QLineEdit* yearBegin_ = nullptr;
    QLineEdit* yearEnd_ = nullptr;
    QLineEdit* country_ = nullptr;
    QLineEdit* leagueName_ = nullptr;
    QLineEdit* teamCount_ = nullptr;
    QLineEdit* dayCount_ = nullptr;
    QLineEdit* authorName_ = nullptr;
    QLineEdit* authorEMail_ = nullptr;
    QCheckBox* expandedTime_ = nullptr;

    // Table page.
    QRadioButton* pointsPlain_ = nullptr;
    QRadioButton* pointsWithdrawal_ = nullptr;
    std::array<QLineEdit*, 6> points_{};
    QCheckBox* firstLeague_ = nullptr;
    QStackedWidget* qualification_ = nullptr;
    std::array<QLineEdit*, 5> firstLeagueEdits_{};
    std::array<QLineEdit*, 4> otherLeagueEdits_{};
    QListWidget* rulesFree_ = nullptr;
    QListWidget* rulesUsed_ = nullptr;

    // Marks page.
    QListWidget* markKinds_ = nullptr;
    QCheckBox* noMark_ = nullptr;
    QLineEdit* markCount_ = nullptr;
    QLineEdit* markHighest_ = nullptr;
    QComboBox* markDefault_ = nullptr;
    QWidget* averageFrame_ = nullptr;
    QRadioButton* averageAll_ = nullptr;
    QRadioButton* averagePlayed_ = nullptr;
    QRadioButton* averageMinimal_ = nullptr;
    QComboBox* averageMin_ = nullptr;
    QComboBox* averageMax_ = nullptr;

    // Team page.
    QListWidget* teamList_ = nullptr;
    QCheckBox* favourite_ = nullptr;
    QLineEdit* teamName_ = nullptr;
    QLineEdit* stadium_ = nullptr;
    QLineEdit* city_ = nullptr;

    // Blazons: one picture (null for none) and one transparency flag per
    // team, only while the blazon library is usable.
    bool blazonsUsable_ = false;
    // The picture-format library answered: blazons can be opened and saved
    // as pictures.
    bool pictureLibraryUsable_ = false;
    bool blazonsChanged_ = false;
    std::vector<QImage> teamBlazons_;
    std::vector<bool> blazonTransparent_;
    QImage blazonWork_;
    QLabel* blazon_ = nullptr;
    QPushButton* blazonOpen_ = nullptr;
    QPushButton* blazonDelete_ = nullptr;
    QPushButton* blazonSaveAs_ = nullptr;
    QCheckBox* transparent_ = nullptr;

    // Players page.
    QComboBox* playerTeams_ = nullptr;
    QListWidget* players_ = nullptr;
    QLineEdit* playerName_ = nullptr;
    QListWidget* positions_ = nullptr;
    QPushButton* playerAdd_ = nullptr;
    QPushButton* playerModify_ = nullptr;
    QPushButton* playerDelete_ = nullptr;
    QPushButton* playerMove_ = nullptr;
    QPushButton* playersSaveXml_ = nullptr;
    QPushButton* playersLoadXml_ = nullptr;
    std::vector<std::vector<int>> namesakeTeams_;

    // Referees page.
    QListWidget* referees_ = nullptr;
    QLineEdit* refereeName_ = nullptr;
    QPushButton* refereeAdd_ = nullptr;
    QPushButton* refereeUpdate_ = nullptr;
    QPushButton* refereeDelete_ = nullptr;
    int refereeEntry_ = 0;

    // Calendar page.
    QComboBox* calendarDays_ = nullptr;
    QPushButton* outwardDay_ = nullptr;
    QComboBox* outwardDays_ = nullptr;
    QListWidget* calendarTeams_ = nullptr;
    QListWidget* fixtures_ = nullptr;
    TFixtureRowDelegate* fixtureRows_ = nullptr;
    QDateEdit* datePicker_ = nullptr;
    QPushButton* fixtureDelete_ = nullptr;
    QPushButton* fixtureDeleteAll_ = nullptr;
    // The played matchdays' games as the league file holds them.
    TCalendarGames calendarGames_;
};
