// The line-up and substitutes pages of the matchday editor. The line-up is
// held on screen and written when the pages are stored; substitutions are
// written at once. Both keep the player marks bound to them in step.
#include "FrmEditDay.h"

#include "DragList.h"
#include "ItemChoice.h"
#include "MinuteList.h"
#include "PictureRows.h"

#include <QComboBox>
#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Caption text ids handed to makeButton for the line-up delete-all button and the two substitute
// delete buttons.
constexpr int lineUpDeleteAllText = 15706;
constexpr int substituteDeleteText = 15811;
constexpr int substituteDeleteAllText = 15807;
// Marks handed to AssignPlayerMark or stored in mark slots: defaultMark asks for the league's
// default mark, and noMark stored in a slot means the player has no mark, which the marks page
// shows as its first row.
constexpr int defaultMark = -2;
constexpr int noMark = -1;

} // namespace

// The left list holds the team's players not in the line-up and the right list holds the line-up;
// players move between them only by dragging, and the drag rules keep the line-up within
// LineUpPerSide.
QWidget* TFormEditDay::BuildLineUpPage() {
    const TEventPage page =
        MakeEventPage(LineUpPage, "PanelTitular", "LCDLabelTitular", "ListBoxTitularTeam");
    lineUpPlayers_ = new TDragList(page.panel);
    lineUpPlayers_->setObjectName(QStringLiteral("ListBoxTitularPlayers"));
    lineUp_ = new TDragList(page.panel);
    lineUp_->setObjectName(QStringLiteral("ListBoxTitularSelected"));
    for (TDragList* list : {lineUpPlayers_, lineUp_}) {
        UsePictureRows(list);
        OnItemChosen(list, [this, list] { NoteSelectedPlayer(list); });
    }
    // A drop into the line-up is refused when it comes from the line-up itself, so its rows are
    // never reordered, and once it already holds LineUpPerSide players; with a limit of 11 and 11
    // listed, every further drop is refused.
    lineUp_->accepts = [this](QListWidget* source) {
        return source != lineUp_ &&
               lineUp_->count() < limit(data::TLeagueDataTemplate::LineUpPerSide);
    };
    // After a drop the line-up cannot be empty, so delete-all is enabled; navigation comes back
    // only when the line-up is exactly full, so with a limit of 11 it stays disabled at 1 to 10
    // players.
    lineUp_->dropped = [this](QListWidget* source) {
        MovePlayer(source, lineUp_);
        lineUpDeleteAll_->setEnabled(true);
        SetNavigationEnabled(lineUp_->count() == limit(data::TLeagueDataTemplate::LineUpPerSide));
    };
    lineUpPlayers_->accepts = [this](QListWidget* source) { return source != lineUpPlayers_; };
    // Dragging back allows navigation only once the line-up is empty again, so an empty or a full
    // line-up both free the page and every count in between locks it.
    lineUpPlayers_->dropped = [this](QListWidget* source) {
        MovePlayer(source, lineUpPlayers_);
        lineUpDeleteAll_->setEnabled(lineUp_->count() > 0);
        SetNavigationEnabled(lineUp_->count() == 0);
    };
    lineUpDeleteAll_ = makeButton("ButtonTitularDeleteAll", lineUpDeleteAllText);
    connect(lineUpDeleteAll_, &QPushButton::clicked, this, &TFormEditDay::DeleteLineUp);
    page.grid->addWidget(lineUpPlayers_, 0, 0);
    page.grid->addWidget(lineUp_, 0, 1);
    page.grid->addWidget(lineUpDeleteAll_, 1, 1);
    return page.panel;
}

// A dropped player goes to his sorted place in the target and leaves the
// source; the working copy follows when the page is stored.
void TFormEditDay::MovePlayer(QListWidget* source, QListWidget* target) {
    // The source's current entry is read and inserted into the target before its row is taken out
    // and deleted; in the other order the entry would be gone before it could be copied.
    buttonOK_->setEnabled(true);
    playerLists_->InsertPlayerSorted(target, TPlayerLists::EntryOf(source->currentItem()));
    delete source->takeItem(source->currentRow());
}

// The page tree, the line-up page's team chooser, the previous and next game buttons and OK change
// together; eventPages_ is indexed from 0 while pages are numbered from 1.
void TFormEditDay::SetNavigationEnabled(bool enabled) {
    for (QWidget* control :
         {static_cast<QWidget*>(treeViewPage_),
          static_cast<QWidget*>(eventPages_[LineUpPage - 1].teams),
          static_cast<QWidget*>(buttonGamePrevious_), static_cast<QWidget*>(buttonGameNext_),
          static_cast<QWidget*>(buttonOK_)})
        control->setEnabled(enabled);
}

// Reads one numbered slot of the working copy for the edited matchday and for the game and side
// the page currently shows. LineUpSlot, PassSlot and AbsentSlot have their own getters, and
// MarkSlot or any other kind reads the player-mark slots.
std::int16_t TFormEditDay::EventSlot(EventKind kind, int page, int slot) {
    const auto day = static_cast<std::int16_t>(matchday_);
    const auto game = static_cast<std::int16_t>(pageGame_[static_cast<std::size_t>(page - 1)]);
    const auto side = static_cast<std::int16_t>(pageSide_[static_cast<std::size_t>(page - 1)]);
    const auto n = static_cast<std::int16_t>(slot);
    switch (kind) {
    case LineUpSlot:
        return work()->GetFullPlayer(day, game, side, n);
    case PassSlot:
        return work()->GetPasseName(day, game, side, n);
    case AbsentSlot:
        return work()->GetPlayerNoPlay(day, game, side, n);
    default:
        return work()->GetMarkPlayerMatch(day, game, side, n);
    }
}

// Writes one slot with the same choice of getter and page addressing as EventSlot; the value is
// narrowed to 16 bits.
void TFormEditDay::SetEventSlot(EventKind kind, int page, int slot, int value) {
    const auto day = static_cast<std::int16_t>(matchday_);
    const auto game = static_cast<std::int16_t>(pageGame_[static_cast<std::size_t>(page - 1)]);
    const auto side = static_cast<std::int16_t>(pageSide_[static_cast<std::size_t>(page - 1)]);
    const auto n = static_cast<std::int16_t>(slot);
    const auto v = static_cast<std::int16_t>(value);
    switch (kind) {
    case LineUpSlot:
        work()->SetFullPlayer(day, game, side, n, v);
        break;
    case PassSlot:
        work()->SetPasseName(day, game, side, n, v);
        break;
    case AbsentSlot:
        work()->SetPlayerNoPlay(day, game, side, n, v);
        break;
    default:
        work()->SetMarkPlayerMatch(day, game, side, n, v);
        break;
    }
}

// Writes the list's players into slots 1..slotCount of their kind, of which
// the page showed the first `shown`: the slots stay as they are while the
// list holds the players shown, in whatever order; otherwise the players kept
// keep their order, new ones follow and the slots not shown come after them.
// Answers where each player shown came from, none when nothing was written.
std::optional<std::vector<slotorder::TPlaced>>
TFormEditDay::StoreListSlots(EventKind kind, int page, const QListWidget* list, int shown,
                             int slotCount) {
    // The first pass splits the slots: the first `shown` go into stored with their zeros, while
    // later slots keep only non-zero players, so empty hidden slots close up.
    std::vector<int> stored;
    std::vector<int> hidden;
    for (int slot = 1; slot <= slotCount; ++slot) {
        const int player = EventSlot(kind, page, slot);
        if (slot <= shown)
            stored.push_back(player);
        else if (player != 0)
            hidden.push_back(player);
    }
    std::vector<int> listed;
    for (const TPlayerLists::Entry& entry : TPlayerLists::Entries(list))
        listed.push_back(entry.player);
    // When KeptOrder answers none, nothing is written and the caller gets none as well.
    auto placed = slotorder::KeptOrder(stored, listed);
    if (!placed)
        return placed;
    // The written layout is the placed players followed by the hidden ones, and every slot past
    // its end is set to 0. For example, with slotCount 5, shown 3, placed players 7 and 4 and
    // hidden player 9, the slots become 7, 4, 9, 0, 0.
    std::vector<int> layout;
    for (const slotorder::TPlaced& player : *placed)
        layout.push_back(player.player);
    layout.insert(layout.end(), hidden.begin(), hidden.end());
    for (int slot = 1; slot <= slotCount; ++slot)
        SetEventSlot(kind, page, slot,
                     slot <= static_cast<int>(layout.size())
                         ? layout[static_cast<std::size_t>(slot - 1)]
                         : 0);
    return placed;
}

// Reads the player coming in, the player going off and the minute of one substitution slot for the
// page's game and side; an empty TSubstitution is used elsewhere to clear a slot.
TFormEditDay::TSubstitution TFormEditDay::Substitution(int page, int slot) {
    TSubstitution change;
    work()->GetSubstitute(static_cast<std::int16_t>(matchday_),
                          static_cast<std::int16_t>(pageGame_[static_cast<std::size_t>(page - 1)]),
                          static_cast<std::int16_t>(pageSide_[static_cast<std::size_t>(page - 1)]),
                          static_cast<std::int16_t>(slot), change.in, change.out, change.minute);
    return change;
}

void TFormEditDay::SetSubstitution(int page, int slot, const TSubstitution& change) {
    work()->SetSubstitute(static_cast<std::int16_t>(matchday_),
                          static_cast<std::int16_t>(pageGame_[static_cast<std::size_t>(page - 1)]),
                          static_cast<std::int16_t>(pageSide_[static_cast<std::size_t>(page - 1)]),
                          static_cast<std::int16_t>(slot), change.in, change.out, change.minute);
}

// Each stored line-up player is taken out of the full team list and put into the line-up list, and
// zero slots are skipped so gaps never show. When the game has no score on both sides, both lists
// and the team chooser are disabled.
void TFormEditDay::FillLineUpPage() {
    FillPageHead(LineUpPage);
    const int team = PageTeam(LineUpPage);
    playerLists_->FillTeamPlayers(lineUpPlayers_, *work(), team);
    lineUp_->clear();
    const bool played = IsGamePlayed(LineUpPage);
    for (QWidget* control : {static_cast<QWidget*>(eventPages_[LineUpPage - 1].teams),
                             static_cast<QWidget*>(lineUpPlayers_), static_cast<QWidget*>(lineUp_)})
        control->setEnabled(played);
    if (!played) {
        lineUpDeleteAll_->setEnabled(false);
        return;
    }
    std::vector<TPlayerLists::Entry> entries;
    for (int position = 1; position <= limit(data::TLeagueDataTemplate::LineUpPerSide);
         ++position) {
        const int player = EventSlot(LineUpSlot, LineUpPage, position);
        if (player == 0)
            continue;
        entries.push_back(PlayerEntry(team, player));
        TakePlayer(lineUpPlayers_, player);
    }
    playerLists_->FillPlayerList(lineUp_, entries);
    // Pending default marks for the line-up (index 0) and the substitutes (index 1) are set only
    // while no line-up is stored; StoreLineUp and StoreSubstitutes read them.
    SetDefaultMarksPending(team, 0, entries.empty());
    SetDefaultMarksPending(team, 1, entries.empty());
    lineUpDeleteAll_->setEnabled(!entries.empty());
}

// The page's side is switched to `side` so that PageTeam, EventSlot and SetEventSlot all address
// it, and the shown side is put back at the end; no path returns before that restore.
void TFormEditDay::StoreLineUp(int side) {
    const int saved = pageSide_[LineUpPage - 1];
    pageSide_[LineUpPage - 1] = side;
    const int team = PageTeam(LineUpPage);
    const int size = limit(data::TLeagueDataTemplate::LineUpPerSide);
    // Each mark goes with its player wherever the line-up puts him.
    std::vector<int> marks;
    // Marks are read before the line-up is written because StoreListSlots may move players to
    // other positions.
    for (int position = 1; position <= size; ++position)
        marks.push_back(EventSlot(MarkSlot, LineUpPage, position));
    if (const auto placed = StoreListSlots(LineUpSlot, LineUpPage, lineUp_, size, size)) {
        // Position p takes the old mark of the slot its player came from, where placed[p-1].from
        // is a 0-based index into marks. A player moved from slot 3 to position 1 has from 2 and
        // brings marks[2]; positions with no placed player get noMark.
        for (int position = 1; position <= size; ++position) {
            const int from = position <= static_cast<int>(placed->size())
                                 ? (*placed)[static_cast<std::size_t>(position - 1)].from
                                 : -1;
            SetEventSlot(MarkSlot, LineUpPage, position,
                         from >= 0 ? marks[static_cast<std::size_t>(from)] : noMark);
        }
    }
    // The first time the line-up is full while pending, every player gets the default mark through
    // AssignPlayerMark, which may turn it into 0 or noMark, and the flag is cleared so later
    // stores keep edited marks. Emptying the line-up clears all substitutions and marks and makes
    // defaults pending again.
    if (lineUp_->count() == size && GetDefaultMarksPending(team, 0)) {
        for (int position = 1; position <= size; ++position)
            AssignPlayerMark(LineUpPage, EventSlot(LineUpSlot, LineUpPage, position), defaultMark);
        SetDefaultMarksPending(team, 0, false);
    } else if (lineUp_->count() == 0) {
        ClearSubstitutionsAndMarks(LineUpPage, true);
        SetDefaultMarksPending(team, 0, true);
    }
    pageSide_[LineUpPage - 1] = saved;
}

// Substitution marks follow the line-up marks: with 11 per side and 3 substitutions, the
// substitution marks are slots 12 to 14. With lineUpToo false, the line-up marks are left as they
// are.
void TFormEditDay::ClearSubstitutionsAndMarks(int page, bool lineUpToo) {
    const int size = limit(data::TLeagueDataTemplate::LineUpPerSide);
    const int changes = limit(data::TLeagueDataTemplate::SubstitutionsPerSide);
    for (int slot = 1; slot <= changes; ++slot) {
        SetSubstitution(page, slot, {});
        SetEventSlot(MarkSlot, page, size + slot, noMark);
    }
    if (!lineUpToo)
        return;
    for (int position = 1; position <= size; ++position)
        SetEventSlot(MarkSlot, page, position, noMark);
}

// Unlike drags, this writes at once: the line-up slots are zeroed in the working copy, and the
// substitutes and marks pages are refilled because their players come from the line-up.
void TFormEditDay::DeleteLineUp() {
    ClearSelectedPlayer();
    buttonOK_->setEnabled(true);
    const int team = PageTeam(LineUpPage);
    playerLists_->FillTeamPlayers(lineUpPlayers_, *work(), team);
    lineUp_->clear();
    for (int position = 1; position <= limit(data::TLeagueDataTemplate::LineUpPerSide); ++position)
        SetEventSlot(LineUpSlot, LineUpPage, position, 0);
    ClearSubstitutionsAndMarks(LineUpPage, true);
    SetDefaultMarksPending(team, 0, true);
    SetDefaultMarksPending(team, 1, true);
    lineUpDeleteAll_->setEnabled(false);
    SetNavigationEnabled(true);
    FillSubstitutesPage();
    FillMarksPage(0);
}

// The pitch list shows the line-up and the players who came in, the bench shows the rest of the
// team, and activating a minute records a substitution from the current pitch and bench rows.
QWidget* TFormEditDay::BuildSubstitutesPage() {
    const TEventPage page = MakeEventPage(SubstitutesPage, "PanelSubstitute", "LCDLabelSubstitute",
                                          "ListBoxSubstituteTeam");
    substituteIndex_ = new QComboBox(page.panel);
    substituteIndex_->setObjectName(QStringLiteral("ComboBoxSubstituteIndex"));
    connect(substituteIndex_, &QComboBox::activated, this,
            [this](int item) { ShowSubstitution(item + 1); });
    pitch_ = new QListWidget(page.panel);
    pitch_->setObjectName(QStringLiteral("ListBoxSubstituteTitular"));
    bench_ = new QListWidget(page.panel);
    bench_->setObjectName(QStringLiteral("ListBoxSubstituteSelected"));
    substituteMinute_ = new QListWidget(page.panel);
    substituteMinute_->setObjectName(QStringLiteral("ListBoxSubstituteMinute"));
    for (QListWidget* list : {pitch_, bench_, substituteMinute_})
        UsePictureRows(list);
    OnItemChosen(pitch_, [this] {
        NoteSelectedPlayer(pitch_);
        // Choosing a pitch player also shows the substitution that took him off, if there is one.
        ShowSubstitutionOfTitular(pitch_->currentRow());
    });
    OnItemChosen(bench_, [this] { NoteSelectedPlayer(bench_); });
    OnItemActivated(substituteMinute_, [this] { RecordSubstitution(); });
    substituteDelete_ = makeButton("ButtonSubstituteDelete", substituteDeleteText);
    substituteDeleteAll_ = makeButton("ButtonSubstituteDeleteAll", substituteDeleteAllText);
    connect(substituteDelete_, &QPushButton::clicked, this, &TFormEditDay::DeleteSubstitution);
    connect(substituteDeleteAll_, &QPushButton::clicked, this, [this] {
        // Passing false keeps the line-up marks; only the substitution slots and their marks are
        // cleared.
        ClearSubstitutionsAndMarks(SubstitutesPage, false);
        SetDefaultMarksPending(PageTeam(SubstitutesPage), 1, true);
        FillSubstitutesPage();
        buttonOK_->setEnabled(true);
    });
    page.grid->addWidget(substituteIndex_, 0, 0);
    page.grid->addWidget(pitch_, 1, 0, 2, 1);
    page.grid->addWidget(bench_, 1, 1, 2, 1);
    page.grid->addWidget(substituteMinute_, 1, 2, 2, 1);
    page.grid->addWidget(substituteDelete_, 3, 0);
    page.grid->addWidget(substituteDeleteAll_, 3, 1);
    return page.panel;
}

// The page is rebuilt from the working copy and, along the way, incomplete substitutions are
// removed from it.
void TFormEditDay::FillSubstitutesPage() {
    ClearSelectedPlayer();
    FillPageHead(SubstitutesPage);
    const int team = PageTeam(SubstitutesPage);
    playerLists_->FillTeamPlayers(bench_, *work(), team);
    pitch_->clear();
    const bool played = IsGamePlayed(SubstitutesPage);
    eventPages_[SubstitutesPage - 1].teams->setEnabled(played);
    std::vector<TPlayerLists::Entry> entries;
    // Because `played` is part of the loop condition, a game without a score lists no line-up,
    // which keeps the page closed.
    for (int position = 1; played && position <= limit(data::TLeagueDataTemplate::LineUpPerSide);
         ++position) {
        const int player = EventSlot(LineUpSlot, SubstitutesPage, position);
        if (player == 0)
            continue;
        entries.push_back(PlayerEntry(team, player));
        TakePlayer(bench_, player);
    }
    const bool open = played && !entries.empty();
    for (QListWidget* list : {pitch_, bench_, substituteMinute_})
        list->setEnabled(open);
    substituteIndex_->clear();
    substituteIndex_->setVisible(false);
    substituteDelete_->setEnabled(false);
    if (!open) {
        Unselect(bench_);
        Unselect(substituteMinute_);
        substituteDeleteAll_->setEnabled(false);
        return;
    }
    // The complete substitutions close up in slots 1..k, each with the mark
    // of the player who came in.
    const int size = limit(data::TLeagueDataTemplate::LineUpPerSide);
    const int changes = limit(data::TLeagueDataTemplate::SubstitutionsPerSide);
    std::vector<TSubstitution> complete;
    std::vector<int> marks;
    for (int slot = 1; slot <= changes; ++slot) {
        const TSubstitution change = Substitution(SubstitutesPage, slot);
        if (change.in && change.out && change.minute) {
            complete.push_back(change);
            marks.push_back(EventSlot(MarkSlot, SubstitutesPage, size + slot));
        }
    }
    // Slots are written only where they differ, so an already compact list is left untouched. For
    // example, with 3 slots holding {A,B,10}, {0,C,0} and {D,E,60}, the result is {A,B,10},
    // {D,E,60} and empty, slot 3's mark moves to slot 2, and slot 3 gets noMark.
    for (int slot = 1; slot <= changes; ++slot) {
        const bool kept = slot <= static_cast<int>(complete.size());
        const TSubstitution change =
            kept ? complete[static_cast<std::size_t>(slot - 1)] : TSubstitution{};
        const TSubstitution was = Substitution(SubstitutesPage, slot);
        if (change.in == was.in && change.out == was.out && change.minute == was.minute)
            continue;
        SetSubstitution(SubstitutesPage, slot, change);
        SetEventSlot(MarkSlot, SubstitutesPage, size + slot,
                     kept ? marks[static_cast<std::size_t>(slot - 1)] : noMark);
    }
    // Players who came in are added to the pitch list so they can be substituted off in turn.
    for (const TSubstitution& change : complete)
        entries.push_back(PlayerEntry(team, change.in));
    playerLists_->FillPlayerList(pitch_, entries);
    const int count = static_cast<int>(complete.size());
    // The combo lists 1 to count, and the latest substitution is selected and shown.
    if (count > 0) {
        for (int n = 1; n <= count; ++n)
            substituteIndex_->addItem(QString::number(n));
        substituteIndex_->setVisible(true);
        substituteIndex_->setCurrentIndex(count - 1);
        ShowSubstitution(count);
        substituteDeleteAll_->setEnabled(true);
    } else {
        Unselect(substituteMinute_);
    }
}

// A slot counts as shown when it has a player going off; that player, the one coming in and the
// minute are then selected.
bool TFormEditDay::ShowSubstitution(int slot) {
    const TSubstitution change = Substitution(SubstitutesPage, slot);
    const bool shown = change.out != 0;
    if (shown) {
        SelectPlayerItem(pitch_, change.out);
        SelectPlayerItem(bench_, change.in);
        minutes_.SelectMinuteItem(substituteMinute_, change.minute, false);
    } else {
        Unselect(bench_);
        Unselect(substituteMinute_);
    }
    substituteDelete_->setEnabled(shown);
    return shown;
}

// Every slot is checked, so when one player went off more than once, the last matching slot is
// shown; an empty row gives player 0 and skips the search.
bool TFormEditDay::ShowSubstitutionOfTitular(int row) {
    const int player = TPlayerLists::PlayerOf(pitch_->item(row));
    int match = 0;
    for (int slot = 1; player && slot <= limit(data::TLeagueDataTemplate::SubstitutionsPerSide);
         ++slot) {
        if (Substitution(SubstitutesPage, slot).out == player)
            match = slot;
    }
    if (match == 0) {
        Unselect(bench_);
        Unselect(substituteMinute_);
        substituteDelete_->setEnabled(false);
        return false;
    }
    const TSubstitution change = Substitution(SubstitutesPage, match);
    SelectPlayerItem(bench_, change.in);
    minutes_.SelectMinuteItem(substituteMinute_, change.minute, false);
    substituteDelete_->setEnabled(true);
    return true;
}

// Nothing is recorded unless a pitch row and a bench row are both selected.
void TFormEditDay::RecordSubstitution() {
    if (!pitch_->currentItem() || !bench_->currentItem())
        return;
    const auto out = static_cast<std::int16_t>(TPlayerLists::PlayerOf(pitch_->currentItem()));
    const auto in = static_cast<std::int16_t>(TPlayerLists::PlayerOf(bench_->currentItem()));
    const int changes = limit(data::TLeagueDataTemplate::SubstitutionsPerSide);
    int target = 0;
    // The scan covers every slot even after a target is found. If the incoming player already came
    // in for someone else, the result is -1 and nothing is written; otherwise the target is the
    // first slot with the same outgoing player or no incoming one. For example, with slots {A in,
    // X out}, {B, Y} and an empty third slot, X off and C on replace slot 1.
    for (int slot = 1; slot <= changes; ++slot) {
        const TSubstitution change = Substitution(SubstitutesPage, slot);
        // A substitute comes in only once.
        if (change.out != out && change.in == in && in != 0) {
            target = -1;
            break;
        }
        if (target == 0 && (change.out == out || change.in == 0))
            target = slot;
    }
    // When every slot is taken by other players, target stays 0 and nothing is written, but the
    // page is still refilled and marked as modified.
    if (target > 0) {
        // The mark of the slot belongs to the player who came in there.
        if (Substitution(SubstitutesPage, target).in != in)
            SetEventSlot(MarkSlot, SubstitutesPage,
                         limit(data::TLeagueDataTemplate::LineUpPerSide) + target, noMark);
        SetSubstitution(SubstitutesPage, target,
                        {in, out, minutes_.MinuteOfSelectedItem(substituteMinute_, false)});
    }
    // The refill compacts the slots and shows the latest substitution again.
    FillSubstitutesPage();
    MarkModified();
}

// The first slot taking off the selected pitch player is removed and later slots shift down with
// their marks. With 3 slots and slot 1 deleted, slot 2 moves to 1, slot 3 moves to 2, and slot 3
// is cleared with noMark.
void TFormEditDay::DeleteSubstitution() {
    const int out = TPlayerLists::PlayerOf(pitch_->currentItem());
    const int size = limit(data::TLeagueDataTemplate::LineUpPerSide);
    const int changes = limit(data::TLeagueDataTemplate::SubstitutionsPerSide);
    int first = 0;
    for (int slot = 1; out && slot <= changes && first == 0; ++slot) {
        if (Substitution(SubstitutesPage, slot).out == out)
            first = slot;
    }
    if (first == 0)
        return;
    for (int slot = first; slot < changes; ++slot) {
        SetSubstitution(SubstitutesPage, slot, Substitution(SubstitutesPage, slot + 1));
        SetEventSlot(MarkSlot, SubstitutesPage, size + slot,
                     EventSlot(MarkSlot, SubstitutesPage, size + slot + 1));
    }
    SetSubstitution(SubstitutesPage, changes, {});
    SetEventSlot(MarkSlot, SubstitutesPage, size + changes, noMark);
    FillSubstitutesPage();
    buttonOK_->setEnabled(true);
}

// Slots without a player coming in get noMark. While defaults are pending, each incoming player
// gets the default mark, and the flag stays set while no slot has a player coming in.
void TFormEditDay::StoreSubstitutes() {
    const int team = PageTeam(SubstitutesPage);
    const int size = limit(data::TLeagueDataTemplate::LineUpPerSide);
    const int changes = limit(data::TLeagueDataTemplate::SubstitutionsPerSide);
    const bool pending = GetDefaultMarksPending(team, 1);
    int counted = 0;
    for (int slot = 1; slot <= changes; ++slot) {
        const TSubstitution change = Substitution(SubstitutesPage, slot);
        // A slot without a player coming in has no mark; a filled slot
        // after an empty one keeps its player's.
        if (change.in == 0) {
            SetEventSlot(MarkSlot, SubstitutesPage, size + slot, noMark);
            continue;
        }
        if (pending)
            AssignPlayerMark(SubstitutesPage, change.in, defaultMark);
        ++counted;
    }
    SetDefaultMarksPending(team, 1, counted == 0);
}
