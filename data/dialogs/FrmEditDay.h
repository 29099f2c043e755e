#pragma once

#include "DlgForm.h"
#include "ScoreBitmaps.h"
#include "WorkLeague.h"

#include <array>
#include <cstdint>
#include <memory>
#include <QPixmap>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTimer;
class QTreeWidget;

// The matchday editor: every game of one matchday of a league on nine pages
// (results and the events of the game), game after game. What the user
// enters goes into a private working copy of the league; Save writes the
// copy to the league file at once and the editor stays open.
class TFormEditDay : public TDlgForm {
public:
    static constexpr int PageCount = 9;

    explicit TFormEditDay(QWidget* owner);
    ~TFormEditDay() override;

    void SetOptions(bool lateGames, bool animateLogo, bool followGame, bool newGamesPostponed);
    void SetMatchday(int matchday);
    // Builds the working copy on the file of the open league and prepares the
    // matchday; false, with no copy, when the league is not open or its file
    // does not read.
    bool LoadLeague(std::uint32_t handle);

    // 1 once the working copy was saved, else 0.
    std::uint16_t EditDayResult() const { return editDayResult_; }

    // The close question when there are unsaved changes; Close, Escape and
    // the window's close box all come here.
    void reject() override;

private:
    enum Page { Fixtures = 1 };
    enum GameState { Played, Overturned, Withdrawal, Postponed };

    // Form and pages.
    void BuildForm();
    QWidget* BuildFixturesPage();
    void SetCaptionsAndPages();
    int CurrentPage() const;
    void TreeViewPageClick();
    void ShowCurrentPage();
    void FillAllPages();
    void StoreAllPages();
    void MarkModified();
    void SetLabelFitted(const QString& text, QLabel* label) const;
    void LoadTeamBlazons();
    void LogoTimerTick();

    // Games of the matchday.
    void PrepareMatchday();
    void SetUpNewGame(int game);
    int NextGame(bool step, int start, bool forward);
    bool IsGamePlayed(int page);
    void MoveGame(bool forward);

    // The fixtures page.
    void FillFixturesLists();
    void FillRefereeList();
    std::int16_t RefereeIndexByName(const QString& name);
    void SelectGameReferee(int referee);
    void SetFixtureControls(bool details, bool scores, bool enabled);
    void SelectScore(QComboBox* list, int score);
    void FillFixturesPage();
    void StoreFixturesPage();
    void GameStateChange();

    void ButtonOKClick();

    data::TLeagueData* work() const { return workLeague_.league(); }

    std::uint16_t editDayResult_ = 0;
    TWorkLeague workLeague_;
    int matchday_ = 0;
    bool isNewMatchday_ = false;
    bool lateGamesMode_ = false;
    bool followGameOnAllPages_ = false;
    bool newMatchdayGamesPostponed_ = false;
    bool storeOnPageChange_ = true;
    bool changesTracked_ = true;
    bool loaded_ = false;
    std::array<int, PageCount> pageGame_{};
    std::array<int, PageCount> pageSide_{};
    std::array<bool, PageCount> pagePresent_{};
    std::vector<bool> storedGames_;
    int highestScore_ = 0;

    std::unique_ptr<TScoreBitmaps> scoreBitmaps_;
    std::vector<QPixmap> teamBlazons_;
    std::vector<QPixmap> logoFrames_;
    int logoFrame_ = 1;
    QTimer* logoTimer_ = nullptr;

    QTreeWidget* treeViewPage_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QLabel* panelTitle_ = nullptr;
    QLabel* imageLogoDialog_ = nullptr;
    QLabel* imageLogoPage_ = nullptr;
    QPushButton* buttonOK_ = nullptr;
    QPushButton* buttonGamePrevious_ = nullptr;
    QPushButton* buttonGameNext_ = nullptr;

    QLabel* labelHome_ = nullptr;
    QLabel* labelAway_ = nullptr;
    QLabel* imageHome_ = nullptr;
    QLabel* imageAway_ = nullptr;
    QComboBox* scoreHome_ = nullptr;
    QComboBox* scoreAway_ = nullptr;
    QDateEdit* datePicker_ = nullptr;
    QComboBox* gameState_ = nullptr;
    QLabel* imageCrowds_ = nullptr;
    QCheckBox* checkCrowds_ = nullptr;
    QLineEdit* editCrowds_ = nullptr;
    QLabel* imageMark_ = nullptr;
    QComboBox* markList_ = nullptr;
    QLabel* imageAddedTime_ = nullptr;
    QComboBox* addedTime1st_ = nullptr;
    QComboBox* addedTime2nd_ = nullptr;
    QLabel* imageReferee_ = nullptr;
    QComboBox* refereeList_ = nullptr;
};
