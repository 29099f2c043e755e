#pragma once

#include "DlgForm.h"
#include "EventChoice.h"
#include "GoalSlots.h"
#include "MinuteList.h"
#include "PlayerLists.h"
#include "ScoreBitmaps.h"
#include "SlotOrder.h"
#include "WorkLeague.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <QPixmap>
#include <QStringList>
#include <set>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QStackedWidget;
class QTimer;
class QTreeWidget;
class TDragList;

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

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    enum Page {
        Fixtures = 1,
        ScorersPage,
        CardsPage,
        PassesPage,
        MissedPenaltiesPage,
        LineUpPage,
        SubstitutesPage,
        MarksPage,
        AbsentPage
    };
    enum GameState { Played, Overturned, Withdrawal, Postponed };
    enum EventKind { LineUpSlot, PassSlot, AbsentSlot, MarkSlot };

    // The controls every event page has.
    struct TEventPage {
        QWidget* panel = nullptr;
        QLabel* header = nullptr;
        QListWidget* teams = nullptr;
        QGridLayout* grid = nullptr;
    };
    struct TCard {
        std::int16_t player = 0;
        std::int16_t minute = 0;
        std::int16_t colour = 0;
    };
    struct TSubstitution {
        std::int16_t in = 0;
        std::int16_t out = 0;
        std::int16_t minute = 0;
    };

    // Form and pages.
    void BuildForm();
    QWidget* BuildFixturesPage();
    void LoadPictures();
    void SetCaptionsAndPages();
    int CurrentPage() const;
    void TreeViewPageClick();
    void ShowCurrentPage();
    void FillPage(int page, bool fromTeamList);
    void FillAllPages();
    void StoreAllPages();
    void MarkModified();
    void FitTeamNames();
    void LoadTeamBlazons();
    void LogoTimerTick();
    int limit(int entry) const;
    void SetDefaultMarksPending(int team, int list, bool pending);
    bool GetDefaultMarksPending(int team, int list) const;

    // Games of the matchday.
    void PrepareMatchday();
    void SetUpNewGame(int game);
    int NextGame(bool step, int start, bool forward);
    bool IsGamePlayed(int page);
    void MoveGame(bool forward);

    // The fixtures page.
    void FillFixturesLists();
    void FillRefereeList();
    std::int16_t ShownReferee() const;
    void SelectGameReferee(int referee);
    void SetFixtureControls(bool details, bool scores, bool enabled);
    void SelectScore(QComboBox* list, int score);
    void FillFixturesPage();
    void StoreFixturesPage();
    void GameStateChange();

    // What a score change does to the slots bound to goals, and the
    // questions before postponing a played game or saving.
    void SetScores(int game, std::int16_t home, std::int16_t away);
    std::vector<goalslots::TScorer> Scorers(int game, int side);
    void SetScorers(int game, int side, const std::vector<goalslots::TScorer>& scorers);
    QStringList EntriesWithoutRoom();
    bool ConfirmEntriesWithoutRoom();
    QString GameContents(int game);
    bool ConfirmPostponing();
    QString PartsList(const QStringList& parts) const;

    // What the event pages share.
    TEventPage MakeEventPage(int page, const char* panel, const char* header, const char* teamList);
    TDragList* MakeDragList(QWidget* parent, const char* name);
    void FillPageHead(int page);
    void TeamListClick(int page, int row);
    // An event page's choice, the button that adds it, what that button does
    // and how the page shows again the event it showed, as stored.
    struct TChoicePage {
        TEventChoice* choice;
        const QPushButton* add;
        void (TFormEditDay::*record)();
        std::function<void()> showStored;
    };
    std::array<TChoicePage, 3> ChoicePages();
    static bool IsChoiceToAdd(const TEventChoice& choice, const QPushButton* add);
    void EventChosen(TEventChoice& choice, const QListWidget* list, const QPushButton* add);
    void RestoreSaveBefore(TEventChoice& choice);
    void AddChosenEvents();
    void OfferChosenEvents();
    int PageTeam(int page);
    std::pair<int, int> SideGoals(int page);
    QString PlayerText(int team, int player);
    // The team's player as a row of a player list.
    TPlayerLists::Entry PlayerEntry(int team, int player);
    static bool SelectPlayerItem(QListWidget* list, int player);
    // Removes the player's row from the list; false when it had none.
    static bool TakePlayer(QListWidget* list, int player);
    void NoteSelectedPlayer(QListWidget* list);
    void ClearSelectedPlayer();
    static void Unselect(QListWidget* list);
    void MovePlayer(QListWidget* source, QListWidget* target);
    std::int16_t EventSlot(EventKind kind, int page, int slot);
    void SetEventSlot(EventKind kind, int page, int slot, int value);
    std::optional<std::vector<slotorder::TPlaced>>
    StoreListSlots(EventKind kind, int page, const QListWidget* list, int shown, int slotCount);
    TSubstitution Substitution(int page, int slot);
    void SetSubstitution(int page, int slot, const TSubstitution& change);

    // Scorers and missed penalties.
    QWidget* BuildScorersPage();
    void SetScorer(int slot, int player, int minute, int kind);
    void PaintScore();
    void FillScorersPage(int goal);
    void ShowSelectedGoal();
    void UpdateScorerSaveButton();
    void SaveScorer();
    void ScorerTypeDblClick();
    QWidget* BuildMissedPenaltiesPage();
    int MissedPenaltyCount();
    void FillMissedPenaltiesPage(int item);
    void UpdateMissedPenaltyAddButton();
    void AddMissedPenalty();
    void DeleteMissedPenalty();

    // Cards.
    QWidget* BuildCardsPage();
    void FillCardMinutes();
    TCard Card(int slot);
    void SetCard(int slot, const TCard& card);
    bool FindCard(int player, int colour, int occurrence, int& slot, int& freeSlot);
    int CardCount();
    void FillCardsPage(int item);
    void AddCard();

    // Passes and absent players.
    QWidget* BuildPassesPage();
    void FillPassesPage();
    void StorePassesPage();
    QWidget* BuildAbsentPage();
    void FillAbsentCandidates();
    void FillAbsentPage();
    void StoreAbsentPage();

    // Line-up and substitutes.
    QWidget* BuildLineUpPage();
    void SetNavigationEnabled(bool enabled);
    void FillLineUpPage();
    void StoreLineUp(int side);
    void ClearSubstitutionsAndMarks(int page, bool lineUpToo);
    void DeleteLineUp();
    QWidget* BuildSubstitutesPage();
    void FillSubstitutesPage();
    bool ShowSubstitution(int slot);
    bool ShowSubstitutionOfTitular(int row);
    void RecordSubstitution();
    void DeleteSubstitution();
    void StoreSubstitutes();

    // Player marks.
    QWidget* BuildMarksPage();
    QStringList PlayerMarkTexts();
    static double MarkValue(int step, int highest, int steps);
    void FillMarkList();
    int EffectiveMinute(int minute) const;
    bool PlayedEnough(int entry, int exit) const;
    bool HasPlayedEnough(int page, int player);
    int MarkSlotOf(int page, int player);
    void AssignPlayerMark(int page, int player, int request);
    void FillMarksPage(int item);
    void ShowPlayerMark(int item);
    void StorePlayerMark(int item);
    void StoreMarksPage();
    void UpdateMarksTotal();

    // Popup menus.
    void BuildPopupMenus();
    void BuildMarkPopup();
    void CheckGameItem(int page);
    void UpdatePopupCommands(int page);
    void UpdatePlayerCommands();
    void GameMenuClick(int game);
    void PlayerDialogClick(bool edit);
    void TransferClick();
    void DialogChangedWorkLeague();
    void AddRefereeClick();
    void SetAllMarksClick(int item);
    void SortByJobClick(bool byJob);

    // XML of a game and of the matchday.
    void BuildXmlButtons();
    QString DefaultXmlName(int game);
    void SaveXml(bool oneGame);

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
    bool menuClicksAccepted_ = true;
    bool loaded_ = false;
    std::array<int, PageCount> pageGame_{};
    std::array<int, PageCount> pageSide_{};
    std::array<bool, PageCount> pagePresent_{};
    std::vector<bool> storedGames_;
    std::vector<std::array<bool, 2>> defaultMarksPending_;
    int highestScore_ = 0;
    int selectedGoal_ = -1;
    int selectedCard_ = -1;
    int selectedMissedPenalty_ = 0;
    int markPlayerIndex_ = 0;
    // The goals of the passes page's side when its list was filled.
    int passesShownGoals_ = 0;
    // The state the results page shows.
    int shownState_ = Played;
    // Per game and side, the scorers whose goals the scores entered since
    // the last save leave no room for, and the games whose score changed.
    std::map<std::pair<int, int>, goalslots::THeld> heldGoals_;
    std::set<int> scoreChangedGames_;
    // The choice lists of the scorers, cards and missed-penalties pages.
    TEventChoice scorerChoice_;
    TEventChoice cardChoice_;
    TEventChoice missedPenaltyChoice_;
    // The player of the row last selected in a page's player list, 0 for none.
    int selectedPlayer_ = 0;
    TMinuteList minutes_;

    std::unique_ptr<TScoreBitmaps> scoreBitmaps_;
    std::unique_ptr<TPlayerLists> playerLists_;
    std::vector<QPixmap> teamBlazons_;
    std::vector<QPixmap> teamIcons_;
    std::vector<QPixmap> logoFrames_;
    std::array<QPixmap, 3> goalKindIcons_;
    std::array<QPixmap, 2> minuteIcons_;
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
    QPushButton* buttonSaveGameXML_ = nullptr;
    QPushButton* buttonSaveDayXML_ = nullptr;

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

    std::array<TEventPage, PageCount> eventPages_{};
    QLabel* scoreBox_ = nullptr;
    QComboBox* scorerGoal_ = nullptr;
    QListWidget* scorerName_ = nullptr;
    QListWidget* scorerMinute_ = nullptr;
    QListWidget* scorerType_ = nullptr;
    QPushButton* scorerSave_ = nullptr;
    QPushButton* scorerDelete_ = nullptr;
    QPushButton* scorerDeleteAll_ = nullptr;
    QComboBox* missedIndex_ = nullptr;
    QListWidget* missedName_ = nullptr;
    QListWidget* missedMinute_ = nullptr;
    QPushButton* missedAdd_ = nullptr;
    QPushButton* missedDelete_ = nullptr;
    QComboBox* cardIndex_ = nullptr;
    QListWidget* cardPlayers_ = nullptr;
    QListWidget* cardMinute_ = nullptr;
    QListWidget* cardType_ = nullptr;
    QPushButton* cardAdd_ = nullptr;
    QPushButton* cardDelete_ = nullptr;
    QPushButton* cardDeleteAll_ = nullptr;
    TDragList* passesPlayers_ = nullptr;
    TDragList* passes_ = nullptr;
    QPushButton* passesDeleteAll_ = nullptr;
    TDragList* lineUpPlayers_ = nullptr;
    TDragList* lineUp_ = nullptr;
    QPushButton* lineUpDeleteAll_ = nullptr;
    QComboBox* substituteIndex_ = nullptr;
    QListWidget* pitch_ = nullptr;
    QListWidget* bench_ = nullptr;
    QListWidget* substituteMinute_ = nullptr;
    QPushButton* substituteDelete_ = nullptr;
    QPushButton* substituteDeleteAll_ = nullptr;
    QListWidget* markPlayers_ = nullptr;
    QListWidget* markValues_ = nullptr;
    QLabel* marksTotal_ = nullptr;
    TDragList* absentCandidates_ = nullptr;
    TDragList* absent_ = nullptr;
    QPushButton* absentDeleteAll_ = nullptr;

    QMenu* gamePopup_ = nullptr;
    QMenu* refereePopup_ = nullptr;
    QMenu* markPopup_ = nullptr;
    std::vector<QAction*> gameItems_;
    std::vector<QAction*> commandItems_;
    QAction* addPlayerItem_ = nullptr;
    QAction* editPlayerItem_ = nullptr;
    QAction* transferItem_ = nullptr;
    QAction* addRefereeItem_ = nullptr;
};
