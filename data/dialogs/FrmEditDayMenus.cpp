// The popup menus of the matchday editor: games and player commands of the
// form, "Add a referee" of the referee list, and the marks given to every
// listed player at once.
#include "FrmEditDay.h"

#include "AsTyped.h"
#include "DragList.h"

#include "FrmPlayerMgt.h"
#include "FrmPlayerMove.h"
#include "FrmRefereeMgr.h"
#include "LeagueNames.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Keys passed to text() for the captions of the game popup's player commands and of the referee
// popup's one entry.
constexpr int addPlayerText = 28000;
constexpr int editPlayerText = 28001;
constexpr int transferText = 28010;
constexpr int positionText = 15100;
constexpr int addRefereeText = 15223;

} // namespace

// Builds both popups once. Game items come first, one per game in game order, so gameItems_[game -
// 1] belongs to game; everything after them, separators included, goes into commandItems_ so that
// UpdatePopupCommands can hide the whole command block in one loop.
void TFormEditDay::BuildPopupMenus() {
    gamePopup_ = new QMenu(this);
    gamePopup_->setObjectName(QStringLiteral("GamePopup"));
    for (int game = 1; game <= work()->GetNumberGames(); ++game) {
        std::int16_t home = 0;
        std::int16_t away = 0;
        work()->GetCalendarMatch(static_cast<std::int16_t>(matchday_),
                                 static_cast<std::int16_t>(game), home, away);
        QAction* item = gamePopup_->addAction(astyped::caption(QStringLiteral("%1 - %2").arg(
            leaguenames::TeamText(*work(), home), leaguenames::TeamText(*work(), away))));
        item->setCheckable(true);
        // Each item captures its own game number, counted from 1.
        connect(item, &QAction::triggered, this, [this, game] { GameMenuClick(game); });
        gameItems_.push_back(item);
    }
    commandItems_.push_back(gamePopup_->addSeparator());
    addPlayerItem_ = gamePopup_->addAction(text(addPlayerText));
    editPlayerItem_ = gamePopup_->addAction(text(editPlayerText));
    transferItem_ = gamePopup_->addAction(text(transferText));
    commandItems_.push_back(addPlayerItem_);
    commandItems_.push_back(editPlayerItem_);
    commandItems_.push_back(transferItem_);
    commandItems_.push_back(gamePopup_->addSeparator());
    QAction* byJob = gamePopup_->addAction(text(positionText));
    byJob->setCheckable(true);
    // The check mark is set before toggled is connected below, so building the menu does not call
    // SortByJobClick; it only mirrors the order playerLists_ already uses.
    byJob->setChecked(playerLists_->SortByJob());
    commandItems_.push_back(byJob);
    connect(addPlayerItem_, &QAction::triggered, this, [this] { PlayerDialogClick(false); });
    connect(editPlayerItem_, &QAction::triggered, this, [this] { PlayerDialogClick(true); });
    connect(transferItem_, &QAction::triggered, this, &TFormEditDay::TransferClick);
    connect(byJob, &QAction::toggled, this, &TFormEditDay::SortByJobClick);

    refereePopup_ = new QMenu(this);
    refereePopup_->setObjectName(QStringLiteral("RefereePopup"));
    addRefereeItem_ = refereePopup_->addAction(text(addRefereeText));
    connect(addRefereeItem_, &QAction::triggered, this, &TFormEditDay::AddRefereeClick);
    // With a custom policy the list emits customContextMenuRequested with a position local to the
    // list instead of sending a context menu event on to the form, so the game popup does not open
    // over the referee list; mapToGlobal turns the position into screen coordinates.
    refereeList_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(refereeList_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { refereePopup_->popup(refereeList_->mapToGlobal(at)); });
}

// Builds the mark popup only when work()->GetMarkPlayer(2) is at least 1; otherwise markValues_
// keeps its default context menu policy. Each entry passes its own row index to SetAllMarksClick.
void TFormEditDay::BuildMarkPopup() {
    if (work()->GetMarkPlayer(2) < 1)
        return;
    markPopup_ = new QMenu(this);
    markPopup_->setObjectName(QStringLiteral("MarkPopup"));
    const QStringList texts = PlayerMarkTexts();
    for (int item = 0; item < texts.size(); ++item)
        connect(markPopup_->addAction(texts[item]), &QAction::triggered, this,
                [this, item] { SetAllMarksClick(item); });
    markValues_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(markValues_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { markPopup_->popup(markValues_->mapToGlobal(at)); });
}

void TFormEditDay::contextMenuEvent(QContextMenuEvent* event) {
    if (gamePopup_)
        gamePopup_->popup(event->globalPos());
}

// Takes a zero-based page index, as CurrentPage() gives. All checks are cleared first; a page game
// outside 1..gameItems_.size(), such as 0, leaves no item checked.
void TFormEditDay::CheckGameItem(int page) {
    for (QAction* item : gameItems_)
        item->setChecked(false);
    const int game = pageGame_[static_cast<std::size_t>(page)];
    if (game >= 1 && game <= static_cast<int>(gameItems_.size()))
        gameItems_[static_cast<std::size_t>(game - 1)]->setChecked(true);
}

// The commands and their separators show only on pages past Fixtures; Add is then enabled by
// CanAddPlayer for the page's team.
void TFormEditDay::UpdatePopupCommands(int page) {
    for (QAction* item : commandItems_)
        item->setVisible(page > Fixtures);
    if (page > Fixtures)
        addPlayerItem_->setEnabled(work()->CanAddPlayer(static_cast<std::int16_t>(PageTeam(page))));
    UpdatePlayerCommands();
}

// Edit and Transfer need a chosen player, and a selectedPlayer_ of 0 means none. The null check
// covers calls made before BuildPopupMenus.
void TFormEditDay::UpdatePlayerCommands() {
    if (!editPlayerItem_)
        return;
    editPlayerItem_->setEnabled(selectedPlayer_ != 0);
    transferItem_->setEnabled(selectedPlayer_ != 0);
}

// Pending choices are written and every page stored for the game still shown before pageGame_
// changes; in the other order they would be stored under the new game. Game clicks arriving before
// the refill is done are ignored.
void TFormEditDay::GameMenuClick(int game) {
    if (!menuClicksAccepted_)
        return;
    menuClicksAccepted_ = false;
    AddChosenEvents();
    StoreAllPages();
    if (followGameOnAllPages_)
        pageGame_.fill(game);
    else
        pageGame_[static_cast<std::size_t>(CurrentPage())] = game;
    FillAllPages();
    CheckGameItem(CurrentPage());
    menuClicksAccepted_ = true;
    setFocus();
}

void TFormEditDay::PlayerDialogClick(bool edit) {
    const int page = CurrentPage() + 1;
    const auto team = static_cast<std::int16_t>(PageTeam(page));
    // The player clicked to reach the command, which a choice left out and
    // shown as stored no longer selects.
    const int clicked = selectedPlayer_;
    // Pending choices and page contents go into the working copy first, so the dialog reads them.
    OfferChosenEvents();
    StoreAllPages();
    TFormPlayerMgt dialog(this);
    dialog.SetLeague(work(), team);
    // Add opens the dialog on the page's team with no player; Edit preselects the player clicked,
    // when there was one.
    if (edit && clicked != 0)
        dialog.SetPlayer(static_cast<std::int16_t>(clicked));
    if (dialog.runModal() == QDialog::Accepted)
        DialogChangedWorkLeague();
}

void TFormEditDay::TransferClick() {
    const int page = CurrentPage() + 1;
    OfferChosenEvents();
    StoreAllPages();
    TFormPlayerMove dialog(this);
    dialog.SetLeague(work(), static_cast<std::int16_t>(PageTeam(page)));
    if (dialog.runModal() == QDialog::Accepted)
        DialogChangedWorkLeague();
}

// A player dialog wrote into the working copy: the page shows it again, and
// the change waits for Save like any other, unless a line-up being put
// together holds Save back until it is complete.
void TFormEditDay::DialogChangedWorkLeague() {
    ShowCurrentPage();
    if (treeViewPage_->isEnabled())
        MarkModified();
}

void TFormEditDay::AddRefereeClick() {
    TFormRefereeMgr dialog(this);
    dialog.SetLeague(work());
    if (dialog.runModal() != QDialog::Accepted)
        return;
    // The referee shown is read before FillRefereeList rebuilds the list, so it can be selected
    // again; a cancelled dialog returns above and leaves the form unmodified.
    const std::int16_t shown = ShownReferee();
    FillRefereeList();
    SelectGameReferee(shown);
    MarkModified();
}

// Popup row n gives every listed player mark n - 1 and selects row n of markValues_; for example
// row 3 assigns mark 2 to each row of markPlayers_.
void TFormEditDay::SetAllMarksClick(int item) {
    for (int row = 0; row < markPlayers_->count(); ++row)
        AssignPlayerMark(MarksPage, TPlayerLists::PlayerOf(markPlayers_->item(row)), item - 1);
    markValues_->setCurrentRow(item);
    UpdateMarksTotal();
    buttonOK_->setEnabled(true);
}

// Stored-event pages are refilled from the working copy, keeping the goal, card or missed penalty
// they showed.
void TFormEditDay::SortByJobClick(bool byJob) {
    // The event pages are filled again in the new order.
    AddChosenEvents();
    playerLists_->SetSortByJob(byJob);
    switch (CurrentPage() + 1) {
    case ScorersPage:
        FillScorersPage(selectedGoal_);
        break;
    case CardsPage:
        FillCardsPage(selectedCard_);
        break;
    case MissedPenaltiesPage:
        FillMissedPenaltiesPage(selectedMissedPenalty_);
        break;
    case SubstitutesPage:
        FillSubstitutesPage();
        break;
    case MarksPage:
        FillMarksPage(0);
        break;
    // These lists are held on screen until stored, and a refill reads the working copy, dropping
    // unstored drags; so both lists of the page are only resorted in place.
    case PassesPage:
        playerLists_->ResortPlayerList(passesPlayers_);
        playerLists_->ResortPlayerList(passes_);
        break;
    case LineUpPage:
        playerLists_->ResortPlayerList(lineUpPlayers_);
        playerLists_->ResortPlayerList(lineUp_);
        break;
    case AbsentPage:
        playerLists_->ResortPlayerList(absentCandidates_);
        playerLists_->ResortPlayerList(absent_);
        break;
    default:
        break;
    }
}
