#include "EditorDriving.h"
#include "ExportFixture.h"
#include "RightClick.h"

#include <array>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <string>
#include <tuple>
#include <type_traits>

using namespace datadialogstest;

namespace {

enum class Kind { Goal, Card, MissedPenalty };
// How the user leaves a choice on its page.
enum class Exit { DialogSave, NextGame, OtherPage, OtherSide };

// The page of each kind and the controls of it that the tests use.
struct PageControls {
    const char* page;
    const char* teams;
    const char* players;
    const char* minutes;
    const char* add;
    const char* events;
};

const PageControls& Controls(Kind kind) {
    static const PageControls pages[] = {
        {"Scorers", "ListBoxScorerTeam", "ListBoxScorerName", "ListBoxScorerMinute",
         "ButtonScorerSave", "ComboBoxScorerGoal"},
        {"Cards", "ListBoxCardTeam", "ListBoxCardPlayers", "ListBoxCardMinute", "ButtonCardSave",
         "ComboBoxCardIndex"},
        {"Missed penalties", "ListBoxMissedPenaltiesTeam", "ListBoxMissedPenaltiesName",
         "ListBoxMissedPenaltiesMinute", "ButtonMissedPenaltiesAdd",
         "ComboBoxMissedPenaltiesGoal"}};
    return pages[static_cast<int>(kind)];
}

// Chooses Lyon's event of that kind on its page as a user does, all but the
// minute when `withMinute` is false, and leaves the page's own add button
// alone: a goal of Player C at 30' ("Other"), a yellow card of Player D at
// 60', a penalty missed by Player E at 75'.
void ChooseEvent(QWidget* editor, Kind kind, bool withMinute) {
    ShowPage(editor, QLatin1String(Controls(kind).page));
    switch (kind) {
    case Kind::Goal:
        Choose(editor, "ListBoxScorerName", LyonPlayer(3));
        if (withMinute)
            Choose(editor, "ListBoxScorerMinute", QStringLiteral("30"));
        ChooseRow(editor, "ListBoxScorerType", 2);
        break;
    case Kind::Card:
        Choose(editor, "ListBoxCardPlayers", LyonPlayer(4));
        if (withMinute)
            Choose(editor, "ListBoxCardMinute", QStringLiteral("60"));
        ChooseRow(editor, "ListBoxCardType", 0);
        break;
    case Kind::MissedPenalty:
        Choose(editor, "ListBoxMissedPenaltiesName", LyonPlayer(5));
        if (withMinute)
            Choose(editor, "ListBoxMissedPenaltiesMinute", QStringLiteral("75"));
        break;
    }
}

using Event = std::array<int, 3>;

// Event n of that kind of Lyon in Lyon - Malaga, as the file holds it:
// player, minute and goal kind or card colour (0 for a missed penalty).
Event SavedEvent(data::TLeagueData& league, Kind kind, std::int16_t n) {
    switch (kind) {
    case Kind::Goal:
        return {league.GetScorerName(1, 1, 1, n), league.GetScorerMinute(1, 1, 1, n),
                league.GetScorerType(1, 1, 1, n)};
    case Kind::Card:
        return {league.GetCardName(1, 1, 1, n), league.GetCardMinute(1, 1, 1, n),
                league.GetCardType(1, 1, 1, n)};
    default:
        return {league.GetMissedPenaltyName(1, 1, 1, n), league.GetMissedPenaltyMinute(1, 1, 1, n),
                0};
    }
}

Event ChosenEvent(Kind kind) {
    switch (kind) {
    case Kind::Goal:
        return {3, 30, 255};
    case Kind::Card:
        return {4, 60, 1};
    default:
        return {5, 75, 0};
    }
}

bool Enabled(QWidget* editor, const char* name) {
    return control<QWidget>(editor, name)->isEnabled();
}

// The league of PlayFirstMatchday: Lyon 2-1 Malaga, Bayern 0-0 Ajax.
class ChosenEventsFixture : public ExportFixture {
protected:
    void SetUp() override {
        ExportFixture::SetUp();
        file_ = WriteLeague(folder_.path(), 4, PlayFirstMatchday);
        league_ = Open(file_);
    }

    QString file_;
    std::uint32_t league_ = 0;
};

// A table of cases of the fixture, each row named.
template <typename Case>
class CaseTest : public ChosenEventsFixture, public ::testing::WithParamInterface<Case> {};

template <typename Case>
requires std::is_same_v<decltype(Case::name), const char*>
void PrintTo(const Case& row, std::ostream* out) {
    *out << row.name;
}

template <typename Case> std::string RowName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

class ChosenEventsTest : public ChosenEventsFixture,
                         public ::testing::WithParamInterface<std::tuple<Kind, Exit>> {};

// A complete choice left on its page is added as the page's button adds it,
// once: the dialog's Save then writes it and has nothing more to write.
TEST_P(ChosenEventsTest, ACompleteChoiceIsAddedWhenTheUserLeavesIt) {
    const auto [kind, exit] = GetParam();
    bool savedOnce = false;
    QStringList questions;
    EditDay(league_, 1, [&, kind = kind, exit = exit](QWidget* editor) {
        MessageAnswer leave("Button1");
        ChooseEvent(editor, kind, true);
        switch (exit) {
        case Exit::DialogSave:
            break;
        case Exit::NextGame:
            click(editor, "ButtonGameNext");
            break;
        case Exit::OtherPage:
            ShowPage(editor, QStringLiteral("Passes"));
            break;
        case Exit::OtherSide:
            ChooseRow(editor, Controls(kind).teams, 1);
            break;
        }
        click(editor, "ButtonOK");
        ShowPage(editor, QStringLiteral("Results"));
        savedOnce = !Enabled(editor, "ButtonOK");
        click(editor, "ButtonCancel");
        questions = leave.messages;
    });
    EXPECT_TRUE(savedOnce) << "nothing was left to save";
    EXPECT_TRUE(questions.isEmpty()) << questions.join(QLatin1Char('\n')).toStdString();
    data::TLeagueData saved;
    ASSERT_TRUE(saved.OpenFile(file_, true));
    EXPECT_EQ(SavedEvent(saved, kind, 1), ChosenEvent(kind));
    EXPECT_EQ(SavedEvent(saved, kind, 2), (Event{0, 0, 0})) << "added once";
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<Kind, Exit>>& info) {
    const char* const kinds[] = {"Goal", "Card", "MissedPenalty"};
    const char* const exits[] = {"DialogSave", "NextGame", "OtherPage", "OtherSide"};
    const auto [kind, exit] = info.param;
    return std::string(kinds[static_cast<int>(kind)]) + "_" + exits[static_cast<int>(exit)];
}

INSTANTIATE_TEST_SUITE_P(KindsAndExits, ChosenEventsTest,
                         ::testing::Combine(::testing::Values(Kind::Goal, Kind::Card,
                                                              Kind::MissedPenalty),
                                            ::testing::Values(Exit::DialogSave, Exit::NextGame,
                                                              Exit::OtherPage, Exit::OtherSide)),
                         CaseName);

// Choices without a minute are left out at every exit, and what the page's
// own button added is saved as it was.
TEST_F(ChosenEventsFixture, AChoiceWithoutMinuteIsNotAdded) {
    bool saveHeldBack = false;
    QStringList questions;
    EditDay(league_, 1, [&](QWidget* editor) {
        MessageAnswer leave("Button1");
        ChooseEvent(editor, Kind::Goal, true);
        click(editor, "ButtonScorerSave");
        auto* goals = control<QComboBox>(editor, "ComboBoxScorerGoal");
        goals->setCurrentIndex(1);
        emit goals->activated(1);
        ChooseEvent(editor, Kind::Goal, false);
        ChooseEvent(editor, Kind::Card, false);
        click(editor, "ButtonGameNext");
        click(editor, "ButtonGamePrevious");
        ChooseEvent(editor, Kind::MissedPenalty, false);
        ChooseRow(editor, Controls(Kind::MissedPenalty).teams, 1);
        Choose(editor, "ListBoxMissedPenaltiesName", QStringLiteral("Raul"));
        click(editor, "ButtonOK");
        saveHeldBack = !Enabled(editor, "ButtonOK");
        click(editor, "ButtonCancel");
        questions = leave.messages;
    });
    EXPECT_TRUE(saveHeldBack);
    EXPECT_TRUE(questions.isEmpty()) << questions.join(QLatin1Char('\n')).toStdString();
    data::TLeagueData saved;
    ASSERT_TRUE(saved.OpenFile(file_, true));
    EXPECT_EQ(SavedEvent(saved, Kind::Goal, 1), ChosenEvent(Kind::Goal));
    for (const Kind kind : {Kind::Goal, Kind::Card, Kind::MissedPenalty})
        EXPECT_EQ(SavedEvent(saved, kind, kind == Kind::Goal ? 2 : 1), (Event{0, 0, 0}))
            << Controls(kind).page;
    EXPECT_EQ(saved.GetMissedPenaltyName(1, 1, 2, 1), 0) << "Malaga's side";
}

// What the user picks on a page that shows the event he added by its button:
// another player, another minute, or both.
enum class Pick { Player, Minute, PlayerAndMinute };
// How he then leaves the page as it is: the next game, the page's list of
// events (the second goal, the card or missed penalty shown), the players
// sorted by position. Each fills the page again.
enum class Leave { NextGame, EventList, Resort };

void LeavePage(QWidget* editor, Kind kind, Leave leave) {
    switch (leave) {
    case Leave::NextGame:
        click(editor, "ButtonGameNext");
        break;
    case Leave::EventList: {
        auto* events = control<QComboBox>(editor, Controls(kind).events);
        const int item = kind == Kind::Goal ? 1 : 0;
        events->setCurrentIndex(item);
        emit events->activated(item);
        break;
    }
    case Leave::Resort:
        // The position order is the popup's last command.
        control<QMenu>(editor, "GamePopup")->actions().last()->trigger();
        break;
    }
}

class PickOverShownEventTest : public ChosenEventsFixture,
                               public ::testing::WithParamInterface<std::tuple<Kind, Pick, Leave>> {
};

// A page shows the event its button added; a click on a player of it (the
// way to the player commands of the popup) or on a minute alone changes and
// adds nothing when the user leaves the page and saves. A player and a minute
// both picked are a choice, which the page's button would have made: the goal
// shown gets them, the card or missed penalty is added beside the one shown,
// of the kind left chosen.
TEST_P(PickOverShownEventTest, OnlyAPlayerAndMinuteBothPickedAreAdded) {
    const auto [kind, pick, leave] = GetParam();
    const int other = kind == Kind::Goal ? 4 : 3;
    QStringList questions;
    EditDay(league_, 1, [&, kind = kind, pick = pick, leave = leave](QWidget* editor) {
        MessageAnswer answers("Button1");
        ChooseEvent(editor, kind, true);
        click(editor, Controls(kind).add);
        if (pick != Pick::Minute)
            Choose(editor, Controls(kind).players, LyonPlayer(other));
        if (pick != Pick::Player)
            Choose(editor, Controls(kind).minutes, QStringLiteral("80"));
        LeavePage(editor, kind, leave);
        click(editor, "ButtonOK");
        click(editor, "ButtonCancel");
        questions = answers.messages;
    });
    EXPECT_TRUE(questions.isEmpty()) << questions.join(QLatin1Char('\n')).toStdString();
    data::TLeagueData saved;
    ASSERT_TRUE(saved.OpenFile(file_, true));
    Event first = ChosenEvent(kind);
    Event second{0, 0, 0};
    if (pick == Pick::PlayerAndMinute) {
        const Event chosen{other, 80, first[2]};
        (kind == Kind::Goal ? first : second) = chosen;
    }
    EXPECT_EQ(SavedEvent(saved, kind, 1), first);
    EXPECT_EQ(SavedEvent(saved, kind, 2), second);
}

std::string PickCaseName(const ::testing::TestParamInfo<std::tuple<Kind, Pick, Leave>>& info) {
    const char* const kinds[] = {"Goal", "Card", "MissedPenalty"};
    const char* const picks[] = {"Player", "Minute", "PlayerAndMinute"};
    const char* const leaves[] = {"NextGame", "EventList", "Resort"};
    const auto [kind, pick, leave] = info.param;
    return std::string(kinds[static_cast<int>(kind)]) + "_" + picks[static_cast<int>(pick)] + "_" +
           leaves[static_cast<int>(leave)];
}

INSTANTIATE_TEST_SUITE_P(
    KindsAndPicks, PickOverShownEventTest,
    ::testing::Combine(::testing::Values(Kind::Goal, Kind::Card, Kind::MissedPenalty),
                       ::testing::Values(Pick::Player, Pick::Minute, Pick::PlayerAndMinute),
                       ::testing::Values(Leave::NextGame)),
    PickCaseName);

// The page filled again from its own list of events, or in the other order,
// keeps a choice made in full as the next game does.
INSTANTIATE_TEST_SUITE_P(KindsRefilled, PickOverShownEventTest,
                         ::testing::Combine(::testing::Values(Kind::Goal, Kind::Card,
                                                              Kind::MissedPenalty),
                                            ::testing::Values(Pick::PlayerAndMinute),
                                            ::testing::Values(Leave::EventList, Leave::Resort)),
                         PickCaseName);

// Runs the popup's "Edit a player" and closes the player dialog it opens by
// Cancel; answers the player the dialog edited.
QString EditPlayerByPopup(QWidget* editor) {
    QString edited;
    ModalDriver edit(
        [&](QWidget* dialog) {
            edited = control<QLineEdit>(dialog, "EditName")->text();
            closeDialog(dialog, false);
        },
        QStringLiteral("FormPlayerMgt"));
    for (QAction* item : control<QMenu>(editor, "GamePopup")->actions()) {
        if (item->text() == QLatin1String("Edit a player"))
            item->trigger();
    }
    return edited;
}

// A choice on the cards page showing card 1 when the user opens "Edit a
// player" from the popup, and the answer he gives if asked.
struct PopupCase {
    const char* name;
    bool withMinute;
    const char* answer;
    bool asked;
    bool added;
};

using PlayerCommandTest = CaseTest<PopupCase>;

// The click on a player that leads to the command is no choice and asks
// nothing. A player and a minute picked may still be that click after a
// minute: the user is asked whether they are added before the command, and
// a "No" leaves them out for good. The command edits the clicked player.
TEST_P(PlayerCommandTest, AChoiceInFullIsAddedOnlyWhenTheUserSaysSo) {
    const PopupCase& row = GetParam();
    QStringList questions;
    QString edited;
    EditDay(league_, 1, [&](QWidget* editor) {
        MessageAnswer answer(row.answer);
        ChooseEvent(editor, Kind::Card, true);
        click(editor, "ButtonCardSave");
        Choose(editor, "ListBoxCardPlayers", LyonPlayer(3));
        if (row.withMinute)
            Choose(editor, "ListBoxCardMinute", QStringLiteral("80"));
        edited = EditPlayerByPopup(editor);
        click(editor, "ButtonGameNext");
        click(editor, "ButtonOK");
        click(editor, "ButtonCancel");
        questions = answer.messages;
    });
    EXPECT_EQ(questions.size(), row.asked ? 1 : 0)
        << questions.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(edited, LyonPlayer(3));
    data::TLeagueData saved;
    ASSERT_TRUE(saved.OpenFile(file_, true));
    EXPECT_EQ(SavedEvent(saved, Kind::Card, 1), ChosenEvent(Kind::Card));
    EXPECT_EQ(SavedEvent(saved, Kind::Card, 2), row.added ? (Event{3, 80, 1}) : (Event{0, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Answers, PlayerCommandTest,
                         ::testing::Values(PopupCase{"PlayerClickAlone", false, "Button1", false,
                                                     false},
                                           PopupCase{"AddedOnYes", true, "Button1", true, true},
                                           PopupCase{"LeftOutOnNo", true, "Button2", true, false}),
                         RowName<PopupCase>);

QString CurrentText(QWidget* editor, const char* list) {
    const QListWidgetItem* item = control<QListWidget>(editor, list)->currentItem();
    return item ? item->text() : QString();
}

// A list of an event page, the row the user chose in it and the row he then
// right-clicks. Minute rows: 46 is the row after the ten of 45 (+n), under
// "N/S" on the cards page.
struct RightClickCase {
    const char* page;
    const char* list;
    int chosen;
    int rightClicked;
};

// A right click opens the popup and changes no row of the player, minute and
// kind lists, on every page whose popup has player commands.
TEST_F(ChosenEventsFixture, ARightClickOpensThePopupAndChangesNoRow) {
    const RightClickCase cases[] = {
        {"Scorers", "ListBoxScorerName", 2, 4},
        {"Scorers", "ListBoxScorerMinute", 55, 54},
        {"Scorers", "ListBoxScorerType", 2, 0},
        {"Cards", "ListBoxCardPlayers", 3, 1},
        {"Cards", "ListBoxCardMinute", 56, 55},
        {"Cards", "ListBoxCardType", 0, 2},
        {"Missed penalties", "ListBoxMissedPenaltiesName", 4, 0},
        {"Missed penalties", "ListBoxMissedPenaltiesMinute", 55, 54},
        {"Passes", "ListBoxPassesPlayers", 1, 3},
        {"Full players", "ListBoxTitularPlayers", 1, 3},
    };
    EditDay(league_, 1, [&](QWidget* editor) {
        MessageAnswer leave("Button1");
        auto* popup = control<QMenu>(editor, "GamePopup");
        for (const RightClickCase& c : cases) {
            ShowPage(editor, QLatin1String(c.page));
            ChooseRow(editor, c.list, c.chosen);
            RightClick(control<QListWidget>(editor, c.list), c.rightClicked);
            EXPECT_TRUE(popup->isVisible()) << c.list;
            popup->hide();
            EXPECT_EQ(control<QListWidget>(editor, c.list)->currentRow(), c.chosen) << c.list;
        }
        click(editor, "ButtonCancel");
    });
}

// The fault seen on the scorers page: the right-clicks on the way to the
// popup make neither the goal's minute nor its player, and "Edit a player"
// edits the player picked before.
TEST_F(ChosenEventsFixture, TheGoalAddedBeforeAPlayerCommandIsTheOnePicked) {
    QString edited;
    EditDay(league_, 1, [&](QWidget* editor) {
        MessageAnswer answers("Button1");
        ChooseEvent(editor, Kind::Goal, true);
        Choose(editor, "ListBoxScorerMinute", QStringLiteral("46"));
        for (const auto& [list, under] : {std::pair{"ListBoxScorerMinute", MinuteText(110)},
                                          std::pair{"ListBoxScorerName", LyonPlayer(5)}}) {
            auto* box = control<QListWidget>(editor, list);
            RightClick(box, box->row(box->findItems(under, Qt::MatchExactly).value(0)));
        }
        control<QMenu>(editor, "GamePopup")->hide();
        edited = EditPlayerByPopup(editor);
        click(editor, "ButtonOK");
        click(editor, "ButtonCancel");
    });
    EXPECT_EQ(edited, LyonPlayer(3));
    data::TLeagueData saved;
    ASSERT_TRUE(saved.OpenFile(file_, true));
    EXPECT_EQ(SavedEvent(saved, Kind::Goal, 1), (Event{3, 46, 255}));
}

// A choice the user leaves out at the question before a player command: the
// page of its kind, whether its button added an event first, and whether
// that was saved.
struct LeftOutCase {
    const char* name;
    Kind kind;
    bool added;
    bool saved;
};

using LeftOutChoiceTest = CaseTest<LeftOutCase>;

// After "No" the page shows the event as stored (or none) and no longer the
// player and minute left out; Save is enabled only for a change not saved
// yet. The command still edits the player clicked to reach it.
TEST_P(LeftOutChoiceTest, ThePageShowsTheStoredEventAndSaveOnlyARealChange) {
    const LeftOutCase& row = GetParam();
    const PageControls& page = Controls(row.kind);
    const Event stored = row.added ? ChosenEvent(row.kind) : Event{0, 0, 0};
    QString edited;
    QString shownPlayer;
    QString shownMinute;
    bool saveEnabled = false;
    EditDay(league_, 1, [&](QWidget* editor) {
        {
            MessageAnswer answers("Button1");
            ChooseEvent(editor, row.kind, true);
            if (row.added)
                click(editor, page.add);
            if (row.saved)
                click(editor, "ButtonOK");
        }
        Choose(editor, page.players, LyonPlayer(2));
        Choose(editor, page.minutes, QStringLiteral("80"));
        ASSERT_TRUE(Enabled(editor, "ButtonOK"));
        {
            MessageAnswer no("Button2");
            edited = EditPlayerByPopup(editor);
            EXPECT_EQ(no.messages.size(), 1);
        }
        shownPlayer = CurrentText(editor, page.players);
        shownMinute = CurrentText(editor, page.minutes);
        saveEnabled = Enabled(editor, "ButtonOK");
        MessageAnswer leave("Button1");
        click(editor, "ButtonCancel");
    });
    EXPECT_EQ(edited, LyonPlayer(2));
    EXPECT_EQ(shownPlayer.toStdString(),
              row.added ? LyonPlayer(stored[0]).toStdString() : std::string());
    EXPECT_EQ(shownMinute.toStdString(),
              row.added ? MinuteText(stored[1]).toStdString() : std::string());
    EXPECT_EQ(saveEnabled, row.added && !row.saved);
}

INSTANTIATE_TEST_SUITE_P(Cases, LeftOutChoiceTest,
                         ::testing::Values(LeftOutCase{"GoalNoneStored", Kind::Goal, false, false},
                                           LeftOutCase{"GoalSaved", Kind::Goal, true, true},
                                           LeftOutCase{"CardSaved", Kind::Card, true, true},
                                           LeftOutCase{"CardNotSaved", Kind::Card, true, false},
                                           LeftOutCase{"MissedPenaltySaved", Kind::MissedPenalty,
                                                       true, true}),
                         RowName<LeftOutCase>);

// Delete or Delete all with a player and minute picked in full beside the
// card or missed penalty shown (Player C at 80'): the user is asked as before
// a player command, and what he answers is what the file holds beside the
// deletion.
struct DeleteCase {
    const char* name;
    Kind kind;
    const char* button;
    const char* answer;
    Event first;
};

using DeleteWithChoiceTest = CaseTest<DeleteCase>;

TEST_P(DeleteWithChoiceTest, TheUserIsAskedWhetherTheChoiceIsAddedFirst) {
    const DeleteCase& row = GetParam();
    const PageControls& page = Controls(row.kind);
    QStringList questions;
    EditDay(league_, 1, [&](QWidget* editor) {
        {
            MessageAnswer answer(row.answer);
            ChooseEvent(editor, row.kind, true);
            click(editor, page.add);
            Choose(editor, page.players, LyonPlayer(3));
            Choose(editor, page.minutes, QStringLiteral("80"));
            click(editor, row.button);
            questions = answer.messages;
        }
        MessageAnswer leave("Button1");
        click(editor, "ButtonOK");
        click(editor, "ButtonCancel");
    });
    EXPECT_EQ(questions.size(), 1) << questions.join(QLatin1Char('\n')).toStdString();
    data::TLeagueData saved;
    ASSERT_TRUE(saved.OpenFile(file_, true));
    EXPECT_EQ(SavedEvent(saved, row.kind, 1), row.first);
    EXPECT_EQ(SavedEvent(saved, row.kind, 2), (Event{0, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteWithChoiceTest,
    ::testing::Values(
        DeleteCase{"CardDeleteYes", Kind::Card, "ButtonCardDelete", "Button1", {3, 80, 1}},
        DeleteCase{"CardDeleteNo", Kind::Card, "ButtonCardDelete", "Button2", {0, 0, 0}},
        DeleteCase{"CardDeleteAllNo", Kind::Card, "ButtonCardDeleteAll", "Button2", {0, 0, 0}},
        DeleteCase{"MissedPenaltyDeleteYes",
                   Kind::MissedPenalty,
                   "ButtonMissedPenaltiesDelete",
                   "Button1",
                   {3, 80, 0}},
        DeleteCase{"MissedPenaltyDeleteNo",
                   Kind::MissedPenalty,
                   "ButtonMissedPenaltiesDelete",
                   "Button2",
                   {0, 0, 0}}),
    RowName<DeleteCase>);

} // namespace
