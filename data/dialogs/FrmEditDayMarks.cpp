// The player-marks page of the matchday editor and the marks rules the
// line-up and substitutes pages apply: a player gets a mark only when he
// played enough of the game, and 0 when his last card was red.
#include "FrmEditDay.h"

#include "ItemChoice.h"
#include "LangMgr.h"
#include "PictureRows.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

// Text ids for the total label and for the "none" row and text; the mark values must agree with
// the line-up file, since both read and write the same mark slots.
constexpr int totalText = 15900;
constexpr int noMarkText = 15907;
constexpr int defaultMark = -2;
constexpr int noMark = -1;
// Selectors passed to GetMarkPlayer: markHighest gives the top value and markCount the number of
// steps; redCard is compared with GetCardType.
constexpr std::int16_t markHighest = 1;
constexpr std::int16_t markCount = 2;
constexpr std::int16_t redCard = 2;

} // namespace

QWidget* TFormEditDay::BuildMarksPage() {
    const TEventPage page =
        MakeEventPage(MarksPage, "PanelMarkPlayer", "LCDLabelMarkPlayer", "ListBoxMarkPlayerTeam");
    markPlayers_ = new QListWidget(page.panel);
    markPlayers_->setObjectName(QStringLiteral("ListBoxMarkPlayerPlayers"));
    UsePictureRows(markPlayers_);
    // The previous row's mark is stored before ShowPlayerMark replaces markPlayerIndex_ and the
    // value selection; in the other order the new player's mark would overwrite the old player's
    // slot.
    OnItemChosen(markPlayers_, [this] {
        NoteSelectedPlayer(markPlayers_);
        StorePlayerMark(markPlayerIndex_);
        ShowPlayerMark(markPlayers_->currentRow());
    });
    markValues_ = new QListWidget(page.panel);
    markValues_->setObjectName(QStringLiteral("ListBoxMarkPlayerMarks"));
    // A chosen value is stored at once for the shown player, and the total is recomputed.
    OnItemChosen(markValues_, [this] {
        buttonOK_->setEnabled(true);
        StorePlayerMark(markPlayerIndex_);
        UpdateMarksTotal();
    });
    marksTotal_ = new QLabel(page.panel);
    marksTotal_->setObjectName(QStringLiteral("LabelMarkPlayerCount"));
    page.grid->addWidget(markPlayers_, 0, 0);
    page.grid->addWidget(markValues_, 0, 1);
    page.grid->addWidget(marksTotal_, 1, 0);
    return page.panel;
}

// "None", then the value of each step of the league's player-mark scale.
QStringList TFormEditDay::PlayerMarkTexts() {
    // Row 0 is "none", so row r stands for step r-1; ShowPlayerMark and StorePlayerMark rely on
    // that offset of one.
    QStringList texts{text(noMarkText)};
    const int steps = work()->GetMarkPlayer(markCount);
    const int highest = work()->GetMarkPlayer(markHighest);
    for (int step = 0; step < steps; ++step)
        texts << langMgr().FormatNumber(MarkValue(step, highest, steps), 0, 2);
    return texts;
}

// With a single step the scale holds only the highest mark.
double TFormEditDay::MarkValue(int step, int highest, int steps) {
    // Steps are spread evenly from 0 up to highest: with highest 10 and 5 steps, step 3 gives
    // 3*10/4 = 7.5.
    return steps > 1 ? static_cast<double>(step) * highest / (steps - 1) : highest;
}

void TFormEditDay::FillMarkList() {
    markValues_->clear();
    // A scale with no steps leaves the value list empty, not even the "none" row.
    if (work()->GetMarkPlayer(markCount) != 0)
        markValues_->addItems(PlayerMarkTexts());
}

// A minute past regular time counts as the end of regular time up to LastStoredMinute and as half
// of regular time beyond it. With regular time 90 and LastStoredMinute 120, 95 gives 90 and 130
// gives 45.
int TFormEditDay::EffectiveMinute(int minute) const {
    const int regular = limit(data::TLeagueDataTemplate::RegularTime);
    if (minute <= regular)
        return minute;
    return minute <= limit(data::TLeagueDataTemplate::LastStoredMinute) ? regular : regular / 2;
}

// A player played enough when he started and stayed at least until half time, or came in by half+1
// and stayed until the end. With 90 minutes, a starter taken off at 45 qualifies, and so does a
// player coming in at 46, but one coming in at 47 does not.
bool TFormEditDay::PlayedEnough(int entry, int exit) const {
    const int regular = limit(data::TLeagueDataTemplate::RegularTime);
    const int half = regular / 2;
    return (entry == 1 && exit >= half) || (entry <= half + 1 && exit >= regular);
}

bool TFormEditDay::HasPlayedEnough(int page, int player) {
    // Starters count as entering at minute 1 and leaving at the end of regular time unless a
    // substitution says otherwise.
    int entry = 1;
    int exit = limit(data::TLeagueDataTemplate::RegularTime);
    for (int slot = 1; slot <= limit(data::TLeagueDataTemplate::SubstitutionsPerSide); ++slot) {
        const TSubstitution change = Substitution(page, slot);
        if (change.in == player)
            entry = EffectiveMinute(change.minute);
        if (change.out == player)
            exit = EffectiveMinute(change.minute);
    }
    return PlayedEnough(entry, exit);
}

// The mark slot of a player: his line-up position, or the line-up size plus
// the substitution where he came in; 0 when he did not play.
int TFormEditDay::MarkSlotOf(int page, int player) {
    if (player == 0)
        return 0;
    const int size = limit(data::TLeagueDataTemplate::LineUpPerSide);
    for (int position = 1; position <= size; ++position) {
        if (EventSlot(LineUpSlot, page, position) == player)
            return position;
    }
    for (int slot = 1; slot <= limit(data::TLeagueDataTemplate::SubstitutionsPerSide); ++slot) {
        if (Substitution(page, slot).in == player)
            return size + slot;
    }
    return 0;
}

// Nothing happens when the scale has no steps or the player is 0.
void TFormEditDay::AssignPlayerMark(int page, int player, int request) {
    if (work()->GetMarkPlayer(markCount) == 0 || player == 0)
        return;
    const int size = limit(data::TLeagueDataTemplate::LineUpPerSide);
    int slot = 0;
    for (int position = 1; position <= size && slot == 0; ++position) {
        if (EventSlot(LineUpSlot, page, position) == player)
            slot = position;
    }
    int entry = 1;
    int exit = limit(data::TLeagueDataTemplate::RegularTime);
    // A substitution where he came in overrides his line-up position. The player he replaced is
    // re-marked with noMark, which ends as 0 after a red card and as noMark in every other case.
    for (int n = 1; n <= limit(data::TLeagueDataTemplate::SubstitutionsPerSide); ++n) {
        const TSubstitution change = Substitution(page, n);
        if (change.in == player) {
            entry = EffectiveMinute(change.minute);
            slot = size + n;
            if (change.out != 0 && change.out != player)
                AssignPlayerMark(page, change.out, noMark);
        }
        if (change.out == player)
            exit = EffectiveMinute(change.minute);
    }
    int mark = request;
    std::int16_t lastColour = 0;
    const auto day = static_cast<std::int16_t>(matchday_);
    const auto game = static_cast<std::int16_t>(pageGame_[static_cast<std::size_t>(page - 1)]);
    const auto side = static_cast<std::int16_t>(pageSide_[static_cast<std::size_t>(page - 1)]);
    // Cards are scanned in order, so the colour of the player's last card is the one that counts.
    for (int n = 1; n <= limit(data::TLeagueDataTemplate::CardsPerSide); ++n) {
        if (work()->GetCardName(day, game, side, static_cast<std::int16_t>(n)) == player)
            lastColour = work()->GetCardType(day, game, side, static_cast<std::int16_t>(n));
    }
    // A red card gives 0 whatever was requested. Otherwise too few minutes gives noMark,
    // defaultMark becomes the league default, and any other request is kept.
    if (lastColour == redCard)
        mark = 0;
    else if (!PlayedEnough(entry, exit))
        mark = noMark;
    else if (request == defaultMark)
        mark = work()->GetDefaultMarkPlayer();
    // A player found neither in the line-up nor coming in has no slot, and nothing is written.
    if (slot > 0)
        SetEventSlot(MarkSlot, page, slot, mark);
}

// Players who came in follow the line-up players, but only from complete substitutions. A negative
// item selects the last row, and a larger item is clamped: with 14 rows, 20 becomes 13.
void TFormEditDay::FillMarksPage(int item) {
    FillPageHead(MarksPage);
    markPlayers_->clear();
    const bool played = IsGamePlayed(MarksPage);
    eventPages_[MarksPage - 1].teams->setEnabled(played);
    std::vector<TPlayerLists::Entry> entries;
    const int team = PageTeam(MarksPage);
    for (int position = 1; played && position <= limit(data::TLeagueDataTemplate::LineUpPerSide);
         ++position) {
        if (const int player = EventSlot(LineUpSlot, MarksPage, position))
            entries.push_back(PlayerEntry(team, player));
    }
    const bool open = !entries.empty();
    marksTotal_->setVisible(open);
    markPlayers_->setEnabled(open);
    markValues_->setEnabled(open);
    if (!open) {
        Unselect(markValues_);
        return;
    }
    for (int slot = 1; slot <= limit(data::TLeagueDataTemplate::SubstitutionsPerSide); ++slot) {
        const TSubstitution change = Substitution(MarksPage, slot);
        if (change.in && change.out && change.minute)
            entries.push_back(PlayerEntry(team, change.in));
    }
    playerLists_->FillPlayerList(markPlayers_, entries);
    const int count = markPlayers_->count();
    item = item < 0 ? count - 1 : std::min(item, count - 1);
    markPlayers_->setCurrentRow(item);
    ShowPlayerMark(item);
}

// The stored mark m shows as row m+1, and noMark shows as the "none" row 0.
void TFormEditDay::ShowPlayerMark(int item) {
    markPlayerIndex_ = item;
    const int player = TPlayerLists::PlayerOf(markPlayers_->item(item));
    const int slot = MarkSlotOf(MarksPage, player);
    const int mark = slot ? EventSlot(MarkSlot, MarksPage, slot) : noMark;
    // A stored step beyond the present scale shows no item and is kept.
    if (mark + 1 >= markValues_->count())
        Unselect(markValues_);
    else
        markValues_->setCurrentRow(mark < 0 ? 0 : mark + 1);
    if (player != 0)
        UpdateMarksTotal();
}

// Nothing is stored without a player row or a chosen value; row r is written as r-1, so choosing
// "none" stores noMark.
void TFormEditDay::StorePlayerMark(int item) {
    const QListWidgetItem* row = markPlayers_->item(item);
    if (!row || markValues_->currentRow() < 0)
        return;
    const int slot = MarkSlotOf(MarksPage, TPlayerLists::PlayerOf(row));
    if (slot > 0)
        SetEventSlot(MarkSlot, MarksPage, slot, markValues_->currentRow() - 1);
}

void TFormEditDay::StoreMarksPage() {
    if (work()->GetMarkPlayer(markCount) != 0)
        StorePlayerMark(markPlayerIndex_);
}

// Line-up players who played enough add their marks. A substitute's mark counts only when he
// played enough and the starter he replaced did not, or has no mark, so one position is counted at
// most once. Substitutes who replaced other substitutes are skipped, and "none" is shown when
// nothing was counted.
void TFormEditDay::UpdateMarksTotal() {
    if (!IsGamePlayed(MarksPage)) {
        marksTotal_->setVisible(false);
        return;
    }
    marksTotal_->setVisible(true);
    const int highest = work()->GetMarkPlayer(markHighest);
    const int steps = work()->GetMarkPlayer(markCount);
    const int size = limit(data::TLeagueDataTemplate::LineUpPerSide);
    double total = 0;
    bool counted = false;
    const auto add = [&](int mark) {
        if (mark < 0)
            return;
        total += MarkValue(mark, highest, steps);
        counted = true;
    };
    for (int position = 1; position <= size; ++position) {
        const int player = EventSlot(LineUpSlot, MarksPage, position);
        if (player && HasPlayedEnough(MarksPage, player))
            add(EventSlot(MarkSlot, MarksPage, position));
    }
    for (int slot = 1; slot <= limit(data::TLeagueDataTemplate::SubstitutionsPerSide); ++slot) {
        const TSubstitution change = Substitution(MarksPage, slot);
        if (!change.in || !HasPlayedEnough(MarksPage, change.in))
            continue;
        const int position = MarkSlotOf(MarksPage, change.out);
        if (position == 0 || position > size)
            continue;
        if (!HasPlayedEnough(MarksPage, change.out) || EventSlot(MarkSlot, MarksPage, position) < 0)
            add(EventSlot(MarkSlot, MarksPage, size + slot));
    }
    marksTotal_->setText(text(totalText).replace(
        QLatin1String("%s"), counted ? langMgr().FormatNumber(total, 6, 2) : text(noMarkText)));
}
