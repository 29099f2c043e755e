// The scorers page and the missed-penalties page of the matchday editor:
// both write into the working copy at once, by their buttons, or when the
// user leaves a choice the button would add.
#include "FrmEditDay.h"

#include "ItemChoice.h"
#include "MinuteList.h"
#include "PictureRows.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>

namespace {

// Keys passed to text() for captions and for the three goal-kind rows, in row order.
constexpr int ownGoalText = 15313;
constexpr int scorerSaveText = 15316;
constexpr int scorerDeleteText = 15307;
constexpr int scorerDeleteAllText = 15314;
constexpr int missedAddText = 15607;
constexpr int missedDeleteText = 15609;
constexpr int goalKindTexts[] = {29001, 29002, 29000};
// Kind stored for the last row of scorerType_; the other rows store their row index plus 1.
constexpr std::int16_t otherGoal = 255;

// A plain list with picture rows, for lists whose choices are written through the page's buttons.
QListWidget* makeList(QWidget* parent, const char* name) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QLatin1String(name));
    UsePictureRows(list);
    return list;
}

} // namespace

// Combo row n edits scorer slot n + 1 of the page's game and side; the three lists only pick a
// scorer, minute and kind, which Save writes. scorerChoice_ follows the three lists, and each
// NoteShown call marks what the page last showed from the working copy.
QWidget* TFormEditDay::BuildScorersPage() {
    const TEventPage page =
        MakeEventPage(ScorersPage, "PanelCrowds", "LCDLabelScorers", "ListBoxScorerTeam");
    scoreBox_ = new QLabel(page.panel);
    scoreBox_->setObjectName(QStringLiteral("PaintBoxPageScorerFixtures"));
    scorerGoal_ = new QComboBox(page.panel);
    scorerGoal_->setObjectName(QStringLiteral("ComboBoxScorerGoal"));
    // The goal list has moved on already: a choice goes to the goal shown.
    connect(scorerGoal_, &QComboBox::activated, this, [this] {
        // activated fires only on a user choice, so setCurrentIndex calls elsewhere do not write
        // pending choices.
        AddChosenEvents();
        ShowSelectedGoal();
    });
    scorerName_ = makeList(page.panel, "ListBoxScorerName");
    scorerMinute_ = makeList(page.panel, "ListBoxScorerMinute");
    scorerType_ = makeList(page.panel, "ListBoxScorerType");
    for (int kind = 0; kind < 3; ++kind)
        AddPictureRow(scorerType_, text(goalKindTexts[kind]),
                      goalKindIcons_[static_cast<std::size_t>(kind)]);
    // Three picture rows tall plus a small margin, so every kind shows without scrolling.
    scorerType_->setFixedHeight(3 * TPictureRowDelegate::RowHeight + 4);
    scorerSave_ = makeButton("ButtonScorerSave", scorerSaveText);
    scorerDelete_ = makeButton("ButtonScorerDelete", scorerDeleteText);
    scorerDeleteAll_ = makeButton("ButtonScorerDeleteAll", scorerDeleteAllText);
    scorerChoice_ = TEventChoice(scorerName_, scorerMinute_, scorerType_);
    OnItemChosen(scorerName_, [this] {
        NoteSelectedPlayer(scorerName_);
        UpdateScorerSaveButton();
        EventChosen(scorerChoice_, scorerName_, scorerSave_);
    });
    // A minute alone changes nothing stored; with a player it is a choice.
    OnItemChosen(scorerMinute_, [this] {
        UpdateScorerSaveButton();
        EventChosen(scorerChoice_, scorerMinute_, scorerSave_);
    });
    OnItemChosen(scorerType_, [this] {
        UpdateScorerSaveButton();
        EventChosen(scorerChoice_, scorerType_, scorerSave_);
    });
    connect(scorerType_, &QListWidget::itemDoubleClicked, this, &TFormEditDay::ScorerTypeDblClick);
    connect(scorerSave_, &QPushButton::clicked, this, &TFormEditDay::SaveScorer);
    connect(scorerDelete_, &QPushButton::clicked, this, [this] {
        buttonOK_->setEnabled(true);
        // Clears the slot shown and refills the page at its first goal.
        SetScorer(scorerGoal_->currentIndex() + 1, 0, 0, 0);
        FillScorersPage(-1);
    });
    connect(scorerDeleteAll_, &QPushButton::clicked, this, [this] {
        buttonOK_->setEnabled(true);
        // The combo lists this side's goals followed by the opponent's goals as own goals, so
        // slots run past GoalsPerSide; all 2 * GoalsPerSide slots are cleared.
        for (int slot = 1; slot <= 2 * limit(data::TLeagueDataTemplate::GoalsPerSide); ++slot)
            SetScorer(slot, 0, 0, 0);
        // The scorers a lower score put aside go too.
        heldGoals_.erase({pageGame_[ScorersPage - 1], pageSide_[ScorersPage - 1]});
        FillScorersPage(-1);
    });
    page.grid->addWidget(scoreBox_, 0, 0);
    page.grid->addWidget(scorerGoal_, 0, 1);
    page.grid->addWidget(scorerName_, 1, 0, 3, 1);
    page.grid->addWidget(scorerMinute_, 1, 1, 3, 1);
    page.grid->addWidget(scorerType_, 1, 2);
    page.grid->addWidget(scorerSave_, 2, 2);
    page.grid->addWidget(scorerDelete_, 3, 2, Qt::AlignTop);
    page.grid->addWidget(scorerDeleteAll_, 4, 2);
    return page.panel;
}

// Writes the three values of one slot of the page's game and side; zeros for all three empty the
// slot.
void TFormEditDay::SetScorer(int slot, int player, int minute, int kind) {
    const auto day = static_cast<std::int16_t>(matchday_);
    const auto game = static_cast<std::int16_t>(pageGame_[ScorersPage - 1]);
    const auto side = static_cast<std::int16_t>(pageSide_[ScorersPage - 1]);
    const auto n = static_cast<std::int16_t>(slot);
    work()->SetScorerName(day, game, side, n, static_cast<std::int16_t>(player));
    work()->SetScorerMinute(day, game, side, n, static_cast<std::int16_t>(minute));
    work()->SetScorerType(day, game, side, n, static_cast<std::int16_t>(kind));
}

// Returns the page side's goals first and the opponent's second; side 1 reads the home score. For
// a 2-1 fixture, side 2 gets {1, 2}.
std::pair<int, int> TFormEditDay::SideGoals(int page) {
    std::int16_t home = 0;
    std::int16_t away = 0;
    work()->GetFixtures(static_cast<std::int16_t>(matchday_),
                        static_cast<std::int16_t>(pageGame_[static_cast<std::size_t>(page - 1)]),
                        home, away);
    const bool homeSide = pageSide_[static_cast<std::size_t>(page - 1)] == 1;
    return homeSide ? std::pair<int, int>{home, away} : std::pair<int, int>{away, home};
}

// Draws the home and away score pictures side by side, one digit width apart, on a transparent
// pixmap as wide as both plus the gap and as tall as the home picture. If either picture is
// missing the box is left empty.
void TFormEditDay::PaintScore() {
    std::int16_t home = 0;
    std::int16_t away = 0;
    work()->GetFixtures(static_cast<std::int16_t>(matchday_),
                        static_cast<std::int16_t>(pageGame_[ScorersPage - 1]), home, away);
    const QPixmap homePicture = scoreBitmaps_->Picture(home);
    const QPixmap awayPicture = scoreBitmaps_->Picture(away);
    if (homePicture.isNull() || awayPicture.isNull()) {
        scoreBox_->clear();
        return;
    }
    const int gap = scoreBitmaps_->DigitWidth();
    QPixmap score(homePicture.width() + gap + awayPicture.width(), homePicture.height());
    score.fill(Qt::transparent);
    QPainter painter(&score);
    painter.drawPixmap(0, 0, homePicture);
    painter.drawPixmap(homePicture.width() + gap, 0, awayPicture);
    painter.end();
    scoreBox_->setPixmap(score);
}

// goal is the combo row to show after the refill; -1 or a row past the end shows the first.
// Unplayed games leave the controls disabled or hidden, with the shown state noted so no pending
// choice remains.
void TFormEditDay::FillScorersPage(int goal) {
    FillPageHead(ScorersPage);
    playerLists_->FillTeamPlayers(scorerName_, *work(), PageTeam(ScorersPage));
    const bool played = IsGamePlayed(ScorersPage);
    eventPages_[ScorersPage - 1].teams->setEnabled(played);
    for (QListWidget* list : {scorerName_, scorerMinute_, scorerType_}) {
        list->setEnabled(played);
        Unselect(list);
    }
    scoreBox_->setVisible(played);
    if (!played) {
        scorerGoal_->setVisible(false);
        for (QPushButton* button : {scorerSave_, scorerDelete_, scorerDeleteAll_})
            button->setEnabled(false);
        ClearSelectedPlayer();
        scorerChoice_.NoteShown();
        return;
    }
    PaintScore();
    scorerGoal_->clear();
    const auto [own, other] = SideGoals(ScorersPage);
    // Own goals are numbered first, then one entry per opponent goal with %d in the caption
    // replaced by its number; for a 2-1 win the combo reads 1, 2, then one own-goal entry numbered
    // 1.
    for (int n = 1; n <= own; ++n)
        scorerGoal_->addItem(QString::number(n));
    for (int n = 1; n <= other; ++n)
        scorerGoal_->addItem(text(ownGoalText).replace(QLatin1String("%d"), QString::number(n)));
    scorerGoal_->setVisible(scorerGoal_->count() > 0);
    if (scorerGoal_->count() > 0)
        scorerGoal_->setCurrentIndex(goal < 0 || goal >= scorerGoal_->count() ? 0 : goal);
    ShowSelectedGoal();
    // A 0-0 score leaves the combo empty and the lists disabled.
    for (QListWidget* list : {scorerName_, scorerMinute_, scorerType_})
        list->setEnabled(scorerGoal_->count() > 0);
    NoteSelectedPlayer(scorerName_);
}

// selectedGoal_ is -1 when the combo is empty. A slot counts as found only when its stored player
// is in the team list; then minute and kind are selected too, otherwise all three lists are
// cleared and the buttons disabled.
void TFormEditDay::ShowSelectedGoal() {
    selectedGoal_ = scorerGoal_->currentIndex();
    const auto day = static_cast<std::int16_t>(matchday_);
    const auto game = static_cast<std::int16_t>(pageGame_[ScorersPage - 1]);
    const auto side = static_cast<std::int16_t>(pageSide_[ScorersPage - 1]);
    const auto slot = static_cast<std::int16_t>(selectedGoal_ + 1);
    const bool found = selectedGoal_ >= 0 &&
                       SelectPlayerItem(scorerName_, work()->GetScorerName(day, game, side, slot));
    if (found) {
        minutes_.SelectMinuteItem(scorerMinute_, work()->GetScorerMinute(day, game, side, slot),
                                  false);
        const int kind = work()->GetScorerType(day, game, side, slot);
        // Stored kind otherGoal maps to the last row and kind k from 1 to count - 1 to row k - 1,
        // the inverse of SaveScorer; for example kind 2 selects row 1. Any other value selects no
        // kind.
        if (kind == otherGoal)
            scorerType_->setCurrentRow(scorerType_->count() - 1);
        else if (kind >= 1 && kind < scorerType_->count())
            scorerType_->setCurrentRow(kind - 1);
        else
            Unselect(scorerType_);
    } else {
        for (QListWidget* list : {scorerName_, scorerMinute_, scorerType_})
            Unselect(list);
    }
    for (QPushButton* button : {scorerSave_, scorerDelete_, scorerDeleteAll_})
        button->setEnabled(found);
    scorerChoice_.NoteShown();
}

// Save needs a player, a minute and a kind chosen.
void TFormEditDay::UpdateScorerSaveButton() {
    scorerSave_->setEnabled(scorerName_->currentItem() && scorerMinute_->currentItem() &&
                            scorerType_->currentItem());
}

void TFormEditDay::SaveScorer() {
    // SaveScorer also runs from a double click, so a chosen player and a shown goal are checked
    // again here.
    if (!scorerName_->currentItem() || selectedGoal_ < 0)
        return;
    buttonOK_->setEnabled(true);
    const int kindRow = scorerType_->currentRow();
    // The last row stores otherGoal; row r otherwise stores r + 1.
    const int kind = kindRow == scorerType_->count() - 1 ? otherGoal : kindRow + 1;
    SetScorer(selectedGoal_ + 1, TPlayerLists::PlayerOf(scorerName_->currentItem()),
              minutes_.MinuteOfSelectedItem(scorerMinute_, false), kind);
    scorerDelete_->setEnabled(true);
    scorerDeleteAll_->setEnabled(true);
    scorerChoice_.NoteShown();
}

// Double-clicking a kind saves the goal and moves on: to the next goal of this side while there is
// one, otherwise the opponent's own-goal entries are skipped and the page flips to the other side,
// 3 - 1 = 2 or 3 - 2 = 1, at its first goal.
void TFormEditDay::ScorerTypeDblClick() {
    if (!scorerSave_->isEnabled())
        return;
    SaveScorer();
    const int next = scorerGoal_->currentIndex() + 1;
    if (next < SideGoals(ScorersPage).first) {
        scorerGoal_->setCurrentIndex(next);
        ShowSelectedGoal();
        return;
    }
    pageSide_[ScorersPage - 1] = 3 - pageSide_[ScorersPage - 1];
    FillScorersPage(-1);
}

// Add appends after the last filled slot and Delete shifts the later ones down, keeping filled
// slots contiguous from 1 so MissedPenaltyCount can stop at the first empty one.
QWidget* TFormEditDay::BuildMissedPenaltiesPage() {
    const TEventPage page = MakeEventPage(MissedPenaltiesPage, "PanelMissedPenalties",
                                          "LCDLabelMissedPenalties", "ListBoxMissedPenaltiesTeam");
    missedIndex_ = new QComboBox(page.panel);
    missedIndex_->setObjectName(QStringLiteral("ComboBoxMissedPenaltiesGoal"));
    // Pending choices are written before the page reloads at the chosen penalty.
    connect(missedIndex_, &QComboBox::activated, this, [this](int item) {
        AddChosenEvents();
        selectedMissedPenalty_ = item;
        FillMissedPenaltiesPage(item);
    });
    missedName_ = makeList(page.panel, "ListBoxMissedPenaltiesName");
    missedMinute_ = makeList(page.panel, "ListBoxMissedPenaltiesMinute");
    missedAdd_ = makeButton("ButtonMissedPenaltiesAdd", missedAddText);
    missedDelete_ = makeButton("ButtonMissedPenaltiesDelete", missedDeleteText);
    missedPenaltyChoice_ = TEventChoice(missedName_, missedMinute_);
    OnItemChosen(missedName_, [this] {
        UpdateMissedPenaltyAddButton();
        NoteSelectedPlayer(missedName_);
        EventChosen(missedPenaltyChoice_, missedName_, missedAdd_);
    });
    OnItemChosen(missedMinute_, [this] {
        UpdateMissedPenaltyAddButton();
        EventChosen(missedPenaltyChoice_, missedMinute_, missedAdd_);
    });
    connect(missedAdd_, &QPushButton::clicked, this, &TFormEditDay::AddMissedPenalty);
    connect(missedDelete_, &QPushButton::clicked, this, &TFormEditDay::DeleteMissedPenalty);
    page.grid->addWidget(missedIndex_, 0, 0);
    page.grid->addWidget(missedName_, 1, 0, 3, 1);
    page.grid->addWidget(missedMinute_, 1, 1, 3, 1);
    page.grid->addWidget(missedAdd_, 1, 2);
    page.grid->addWidget(missedDelete_, 2, 2, Qt::AlignTop);
    return page.panel;
}

// Counts filled slots from the first, stopping at the first with player 0 or at the slot limit;
// slots holding a player, then 0, then a player count 1.
int TFormEditDay::MissedPenaltyCount() {
    const auto day = static_cast<std::int16_t>(matchday_);
    const auto game = static_cast<std::int16_t>(pageGame_[MissedPenaltiesPage - 1]);
    const auto side = static_cast<std::int16_t>(pageSide_[MissedPenaltiesPage - 1]);
    const int slotCount = limit(data::TLeagueDataTemplate::MissedPenaltiesPerSide);
    int count = 0;
    while (count < slotCount &&
           work()->GetMissedPenaltyName(day, game, side, static_cast<std::int16_t>(count + 1)) != 0)
        ++count;
    return count;
}

void TFormEditDay::FillMissedPenaltiesPage(int item) {
    // The guard notes the shown state on every return, the early ones included.
    const auto shown = qScopeGuard([this] { missedPenaltyChoice_.NoteShown(); });
    FillPageHead(MissedPenaltiesPage);
    playerLists_->FillTeamPlayers(missedName_, *work(), PageTeam(MissedPenaltiesPage));
    const bool played = IsGamePlayed(MissedPenaltiesPage);
    for (QWidget* control :
         {static_cast<QWidget*>(eventPages_[MissedPenaltiesPage - 1].teams),
          static_cast<QWidget*>(missedName_), static_cast<QWidget*>(missedMinute_),
          static_cast<QWidget*>(missedAdd_)})
        control->setEnabled(played);
    if (!played) {
        missedIndex_->setVisible(false);
        missedDelete_->setEnabled(false);
        Unselect(missedName_);
        Unselect(missedMinute_);
        ClearSelectedPlayer();
        return;
    }
    const int count = MissedPenaltyCount();
    missedDelete_->setEnabled(count > 0);
    missedIndex_->setVisible(count > 0);
    missedIndex_->clear();
    // With no penalty yet, Add stays off until a player and a minute are chosen, which
    // UpdateMissedPenaltyAddButton checks.
    if (count == 0) {
        missedAdd_->setEnabled(false);
        Unselect(missedMinute_);
        return;
    }
    missedAdd_->setEnabled(count < limit(data::TLeagueDataTemplate::MissedPenaltiesPerSide));
    for (int n = 1; n <= count; ++n)
        missedIndex_->addItem(QString::number(n));
    // item is clamped to a shown row: after Delete removes the last of three, item 2 becomes 1.
    item = std::clamp(item, 0, count - 1);
    missedIndex_->setCurrentIndex(item);
    const auto day = static_cast<std::int16_t>(matchday_);
    const auto game = static_cast<std::int16_t>(pageGame_[MissedPenaltiesPage - 1]);
    const auto side = static_cast<std::int16_t>(pageSide_[MissedPenaltiesPage - 1]);
    const auto slot = static_cast<std::int16_t>(item + 1);
    SelectPlayerItem(missedName_, work()->GetMissedPenaltyName(day, game, side, slot));
    minutes_.SelectMinuteItem(missedMinute_, work()->GetMissedPenaltyMinute(day, game, side, slot),
                              false);
    NoteSelectedPlayer(missedName_);
}

void TFormEditDay::UpdateMissedPenaltyAddButton() {
    // Add needs a free slot plus a chosen player and minute.
    missedAdd_->setEnabled(MissedPenaltyCount() <
                               limit(data::TLeagueDataTemplate::MissedPenaltiesPerSide) &&
                           missedName_->currentItem() && missedMinute_->currentItem());
}

void TFormEditDay::AddMissedPenalty() {
    if (!missedName_->currentItem())
        return;
    buttonOK_->setEnabled(true);
    // The new penalty goes after the last filled one; when every slot is full nothing is written
    // and the refill shows the last penalty, since slot - 1 is clamped to count - 1.
    const int slot = MissedPenaltyCount() + 1;
    if (slot <= limit(data::TLeagueDataTemplate::MissedPenaltiesPerSide)) {
        const auto day = static_cast<std::int16_t>(matchday_);
        const auto game = static_cast<std::int16_t>(pageGame_[MissedPenaltiesPage - 1]);
        const auto side = static_cast<std::int16_t>(pageSide_[MissedPenaltiesPage - 1]);
        work()->SetMissedPenaltyName(
            day, game, side, static_cast<std::int16_t>(slot),
            static_cast<std::int16_t>(TPlayerLists::PlayerOf(missedName_->currentItem())));
        work()->SetMissedPenaltyMinute(day, game, side, static_cast<std::int16_t>(slot),
                                       minutes_.MinuteOfSelectedItem(missedMinute_, false));
    }
    FillMissedPenaltiesPage(slot - 1);
}

// Adding a choice appends its missed penalty: the one shown keeps its slot.
void TFormEditDay::DeleteMissedPenalty() {
    const int shown = missedIndex_->currentIndex();
    OfferChosenEvents();
    buttonOK_->setEnabled(true);
    const auto day = static_cast<std::int16_t>(matchday_);
    const auto game = static_cast<std::int16_t>(pageGame_[MissedPenaltiesPage - 1]);
    const auto side = static_cast<std::int16_t>(pageSide_[MissedPenaltiesPage - 1]);
    const int slotCount = limit(data::TLeagueDataTemplate::MissedPenaltiesPerSide);
    // Each later slot moves down one and the last slot is emptied; with 3 slots and row 0 deleted,
    // slot 1 takes slot 2, slot 2 takes slot 3 and slot 3 is cleared.
    for (int slot = shown + 1; slot <= slotCount; ++slot) {
        const bool last = slot == slotCount;
        const auto next = static_cast<std::int16_t>(slot + 1);
        const auto n = static_cast<std::int16_t>(slot);
        work()->SetMissedPenaltyName(
            day, game, side, n, last ? 0 : work()->GetMissedPenaltyName(day, game, side, next));
        work()->SetMissedPenaltyMinute(
            day, game, side, n, last ? 0 : work()->GetMissedPenaltyMinute(day, game, side, next));
    }
    // The refill shows the penalty that moved into the deleted one's place, or the new last one if
    // the last was deleted.
    FillMissedPenaltiesPage(shown);
}
