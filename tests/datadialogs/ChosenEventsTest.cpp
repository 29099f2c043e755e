#include "EditorDriving.h"
#include "ExportFixture.h"

#include <array>
#include <string>
#include <tuple>

using namespace datadialogstest;

namespace {

enum class Kind { Goal, Card, MissedPenalty };
// How the user leaves a choice on its page.
enum class Exit { DialogSave, NextGame, OtherPage, OtherSide };

// The page of each kind and its team list.
const char* PageName(Kind kind) {
    switch (kind) {
    case Kind::Goal:
        return "Scorers";
    case Kind::Card:
        return "Cards";
    default:
        return "Missed penalties";
    }
}

const char* TeamList(Kind kind) {
    switch (kind) {
    case Kind::Goal:
        return "ListBoxScorerTeam";
    case Kind::Card:
        return "ListBoxCardTeam";
    default:
        return "ListBoxMissedPenaltiesTeam";
    }
}

// Chooses Lyon's event of that kind on its page as a user does, all but the
// minute when `withMinute` is false, and leaves the page's own add button
// alone: a goal of Player C at 30' ("Other"), a yellow card of Player D at
// 60', a penalty missed by Player E at 75'.
void ChooseEvent(QWidget* editor, Kind kind, bool withMinute) {
    ShowPage(editor, QLatin1String(PageName(kind)));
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
            ChooseRow(editor, TeamList(kind), 1);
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
        ChooseRow(editor, TeamList(Kind::MissedPenalty), 1);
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
            << PageName(kind);
    EXPECT_EQ(saved.GetMissedPenaltyName(1, 1, 2, 1), 0) << "Malaga's side";
}

} // namespace
