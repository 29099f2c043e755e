// The passes page and the absent-players page of the matchday editor:
// players dragged into a list held on screen, written when stored.
#include "FrmEditDay.h"

#include "DragList.h"
#include "ItemChoice.h"
#include "PictureRows.h"

#include <algorithm>
#include <QGridLayout>
#include <QPushButton>

namespace {

// Keys passed to text() for the two Delete all buttons.
constexpr int passesDeleteAllText = 15504;
constexpr int absentDeleteAllText = 15720;

} // namespace

// Every drag list of these pages is built here: parented to the page panel, drawn with picture
// rows, and choosing an item records the chosen player from that list.
TDragList* TFormEditDay::MakeDragList(QWidget* parent, const char* name) {
    auto* list = new TDragList(parent);
    list->setObjectName(QLatin1String(name));
    UsePictureRows(list);
    OnItemChosen(list, [this, list] { NoteSelectedPlayer(list); });
    return list;
}

QWidget* TFormEditDay::BuildPassesPage() {
    const TEventPage page =
        MakeEventPage(PassesPage, "PanelPasses", "LCDLabelPasses", "ListBoxPassesTeam");
    passesPlayers_ = MakeDragList(page.panel, "ListBoxPassesPlayers");
    passes_ = MakeDragList(page.panel, "ListBoxPassesPasses");
    passesDeleteAll_ = makeButton("ButtonPassesDeleteAll", passesDeleteAllText);
    // A pass per goal of the side; a player may give several.
    passes_->accepts = [this](QListWidget*) {
        // Drops are refused once the list holds as many passes as the side scored, the first value
        // of SideGoals; with 2 goals a third drop is refused.
        return passes_->count() < SideGoals(PassesPage).first;
    };
    passes_->dropped = [this](QListWidget* source) {
        buttonOK_->setEnabled(true);
        // A copy of the dragged entry is inserted in sort order and the source keeps its item, so
        // the same player can be dropped again.
        playerLists_->InsertPlayerSorted(passes_, TPlayerLists::EntryOf(source->currentItem()));
        passesDeleteAll_->setEnabled(true);
    };
    passesPlayers_->accepts = [](QListWidget*) { return true; };
    passesPlayers_->dropped = [this](QListWidget* source) {
        // Dropping a pass back on the players list removes it from the passes list; a drop from
        // the players list onto itself changes nothing.
        if (source != passesPlayers_) {
            buttonOK_->setEnabled(true);
            delete source->takeItem(source->currentRow());
        }
        passesDeleteAll_->setEnabled(passes_->count() > 0);
    };
    connect(passesDeleteAll_, &QPushButton::clicked, this, [this] {
        ClearSelectedPlayer();
        buttonOK_->setEnabled(true);
        passes_->clear();
        passesDeleteAll_->setEnabled(false);
    });
    page.grid->addWidget(passesPlayers_, 0, 0);
    page.grid->addWidget(passes_, 0, 1);
    page.grid->addWidget(passesDeleteAll_, 1, 1);
    return page.panel;
}

// Reloads the page from the working copy, so passes dragged but not stored are lost. When the game
// is unplayed the lists stay empty and disabled and passesShownGoals_ stays 0.
void TFormEditDay::FillPassesPage() {
    ClearSelectedPlayer();
    FillPageHead(PassesPage);
    const int team = PageTeam(PassesPage);
    playerLists_->FillTeamPlayers(passesPlayers_, *work(), team);
    passes_->clear();
    const bool played = IsGamePlayed(PassesPage);
    for (QWidget* control : {static_cast<QWidget*>(eventPages_[PassesPage - 1].teams),
                             static_cast<QWidget*>(passesPlayers_), static_cast<QWidget*>(passes_)})
        control->setEnabled(played);
    passesDeleteAll_->setEnabled(false);
    passesShownGoals_ = 0;
    if (!played)
        return;
    std::vector<TPlayerLists::Entry> entries;
    // Only as many slots are read as the side scored, capped at the slot count; passesShownGoals_
    // keeps that number for StorePassesPage. Empty slots, player 0, are skipped.
    const int goals =
        std::min(SideGoals(PassesPage).first, limit(data::TLeagueDataTemplate::PassesPerSide));
    passesShownGoals_ = goals;
    for (int slot = 1; slot <= goals; ++slot) {
        if (const int player = EventSlot(PassSlot, PassesPage, slot))
            entries.push_back(PlayerEntry(team, player));
    }
    playerLists_->FillPlayerList(passes_, entries);
    passesDeleteAll_->setEnabled(passes_->count() > 0);
}

void TFormEditDay::StorePassesPage() {
    // Passes past the goals shown wait in their slots: a lower score clears
    // them only at Save, after the user agreed.
    StoreListSlots(PassSlot, PassesPage, passes_, passesShownGoals_,
                   limit(data::TLeagueDataTemplate::PassesPerSide));
}

// Unlike passes, absent players move between the two lists, so each player stands in only one of
// them; neither list takes a drop from itself, and absent_ stops at AbsentPerSide entries.
QWidget* TFormEditDay::BuildAbsentPage() {
    const TEventPage page = MakeEventPage(AbsentPage, "PanelPlayerNoPlay", "LCDLabelPlayerNoPlay",
                                          "ListBoxPlayerNoPlayTeam");
    absentCandidates_ = MakeDragList(page.panel, "ListBoxPlayerNoPlayPlayers");
    absent_ = MakeDragList(page.panel, "ListBoxPlayerNoPlayNone");
    absentDeleteAll_ = makeButton("ButtonPlayerNoPlayDeleteAll", absentDeleteAllText);
    absent_->accepts = [this](QListWidget* source) {
        return source != absent_ &&
               absent_->count() < limit(data::TLeagueDataTemplate::AbsentPerSide);
    };
    absent_->dropped = [this](QListWidget* source) {
        MovePlayer(source, absent_);
        absentDeleteAll_->setEnabled(true);
    };
    absentCandidates_->accepts = [this](QListWidget* source) {
        return source != absentCandidates_;
    };
    absentCandidates_->dropped = [this](QListWidget* source) {
        MovePlayer(source, absentCandidates_);
        absentDeleteAll_->setEnabled(absent_->count() > 0);
    };
    // Refilling the candidates returns the cleared absent players to the left list before absent_
    // is emptied.
    connect(absentDeleteAll_, &QPushButton::clicked, this, [this] {
        ClearSelectedPlayer();
        buttonOK_->setEnabled(true);
        FillAbsentCandidates();
        absent_->clear();
        absentDeleteAll_->setEnabled(false);
    });
    page.grid->addWidget(absentCandidates_, 0, 0);
    page.grid->addWidget(absent_, 0, 1);
    page.grid->addWidget(absentDeleteAll_, 1, 1);
    return page.panel;
}

// The team's players less those who played: the line-up and those who came in.
void TFormEditDay::FillAbsentCandidates() {
    playerLists_->FillTeamPlayers(absentCandidates_, *work(), PageTeam(AbsentPage));
    // Line-up positions and incoming substitutes are collected first, then each is taken out of
    // the freshly filled team list.
    std::vector<int> played;
    for (int position = 1; position <= limit(data::TLeagueDataTemplate::LineUpPerSide); ++position)
        played.push_back(EventSlot(LineUpSlot, AbsentPage, position));
    for (int slot = 1; slot <= limit(data::TLeagueDataTemplate::SubstitutionsPerSide); ++slot)
        played.push_back(Substitution(AbsentPage, slot).in);
    for (const int player : played)
        TakePlayer(absentCandidates_, player);
}

void TFormEditDay::FillAbsentPage() {
    FillPageHead(AbsentPage);
    // absent_ is emptied before the candidates are rebuilt from the whole team, so no player ends
    // up in both lists.
    absent_->clear();
    FillAbsentCandidates();
    const bool played = IsGamePlayed(AbsentPage);
    for (QWidget* control :
         {static_cast<QWidget*>(eventPages_[AbsentPage - 1].teams),
          static_cast<QWidget*>(absentCandidates_), static_cast<QWidget*>(absent_)})
        control->setEnabled(played);
    absentDeleteAll_->setEnabled(false);
    if (!played)
        return;
    std::vector<TPlayerLists::Entry> entries;
    for (int slot = 1; slot <= limit(data::TLeagueDataTemplate::AbsentPerSide); ++slot) {
        // A recorded absent player who played is no candidate, and is not shown.
        const QListWidgetItem* candidate =
            TPlayerLists::ItemOfPlayer(absentCandidates_, EventSlot(AbsentSlot, AbsentPage, slot));
        if (!candidate)
            continue;
        // The entry is copied before takeItem removes the item from the candidates list and delete
        // frees it.
        entries.push_back(TPlayerLists::EntryOf(candidate));
        delete absentCandidates_->takeItem(absentCandidates_->row(candidate));
    }
    playerLists_->FillPlayerList(absent_, entries);
    absentDeleteAll_->setEnabled(absent_->count() > 0);
}

// Both counts are the slot limit, so every absent slot is written; passes write only as many slots
// as goals were shown.
void TFormEditDay::StoreAbsentPage() {
    const int absentSlots = limit(data::TLeagueDataTemplate::AbsentPerSide);
    StoreListSlots(AbsentSlot, AbsentPage, absent_, absentSlots, absentSlots);
}
