// The league editor keeps each game's events with the players, referees and
// teams they name: a player or referee any game names cannot be deleted,
// each row of the players page acts on its own entry, and the calendar of a
// played matchday carries each game's record with its pairing.
#include "EditorDriving.h"
#include "ExportFixture.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>

using namespace datadialogstest;

namespace {

class EditLeagueGamesTest : public ExportFixture {
protected:
    static bool Enabled(QWidget* editor, const char* button) {
        return control<QAbstractButton>(editor, button)->isEnabled();
    }
    static void ShowTeam(QWidget* editor, int team) {
        auto* teams = control<QComboBox>(editor, "ComboBoxTeams");
        teams->setCurrentIndex(team - 1);
        emit teams->activated(team - 1);
    }
    std::unique_ptr<data::TLeagueData> ReadBack(const QString& file) {
        auto league = std::make_unique<data::TLeagueData>();
        EXPECT_TRUE(league->OpenFile(file, true));
        return league;
    }
    static std::string EntryName(data::TLeagueData& league, int team, int entry) {
        std::uint8_t position = 0;
        std::string name;
        league.GetPlayerName(static_cast<std::int16_t>(team), static_cast<std::int16_t>(entry),
                             position, name);
        return name;
    }
};

// Goals, cards and missed penalties without a minute (an import stores them
// so, as does a card given "N/S") name their player as much as any other
// event: deleted, his entry and his events would go to the next player added.
TEST_F(EditLeagueGamesTest, APlayerNamedByAnEventWithoutMinuteCannotBeDeleted) {
    struct Case {
        int team;
        const char* player;
        bool deletable;
    };
    const Case cases[] = {
        {1, "Scorer", false},   {1, "Booked", false},      {1, "Penalty missed", false},
        {1, "Own goal", false}, {2, "Away booked", false}, {1, "Line-up", false},
        {1, "Bench", true},     {2, "Away bench", true},
    };
    const QString file = WriteLeague(folder_.path(), 4, [](data::TLeagueData& league) {
        const char* const lyon[] = {"Scorer",   "Booked",  "Penalty missed",
                                    "Own goal", "Line-up", "Bench"};
        for (std::int16_t entry = 1; entry <= 6; ++entry)
            league.SetPlayerName(1, entry, 2, lyon[entry - 1]);
        league.SetPlayerName(2, 1, 2, "Away booked");
        league.SetPlayerName(2, 2, 2, "Away bench");
        // Lyon 1:1 Malaga; only the line-up and the events whose minute the
        // setters leave at 0.
        league.SetFixtures(1, 1, 1, 1);
        league.SetScorerName(1, 1, 1, 1, 1);
        league.SetCardName(1, 1, 1, 1, 2);
        league.SetCardType(1, 1, 1, 1, 1);
        league.SetMissedPenaltyName(1, 1, 1, 1, 3);
        // Malaga's goal, scored by Lyon's player against his own team.
        league.SetScorerName(1, 1, 1, 2, 4);
        league.SetScorerType(1, 1, 1, 2, 2);
        league.SetCardName(1, 1, 2, 1, 1);
        league.SetFullPlayer(1, 1, 1, 1, 5);
    });
    Open(file);
    EditLeague([&](QWidget* editor) {
        ShowPage(editor, QStringLiteral("Players"));
        for (const Case& c : cases) {
            ShowTeam(editor, c.team);
            Choose(editor, "ListBoxPlayers", QLatin1String(c.player));
            EXPECT_EQ(Enabled(editor, "ButtonPlayerDelete"), c.deletable) << c.player;
        }
        click(editor, "ButtonCancel");
    });
}

// A league whose teams have no players yet keeps no used flags; the referee
// of a game stays named there all the same.
TEST_F(EditLeagueGamesTest, ARefereeOfAGameCannotBeDeletedInALeagueWithoutPlayers) {
    const QString file = WriteLeague(folder_.path(), 4, [](data::TLeagueData& league) {
        league.SetRefereeName(1, "Collina");
        league.SetRefereeName(2, "Merk");
        league.SetFixtures(1, 1, 2, 0);
        league.SetRefereeMatch(1, 1, 1);
    });
    Open(file);
    EditLeague([&](QWidget* editor) {
        ShowPage(editor, QStringLiteral("Referees"));
        Choose(editor, "ListBoxReferees", QStringLiteral("Collina"));
        EXPECT_FALSE(Enabled(editor, "ButtonRefereeDelete"));
        Choose(editor, "ListBoxReferees", QStringLiteral("Merk"));
        EXPECT_TRUE(Enabled(editor, "ButtonRefereeDelete"));
        click(editor, "ButtonCancel");
    });
}

// An import may bring two players of one name into a team: the scorer and
// a namesake who never played. Each row shows, renames and deletes its own.
TEST_F(EditLeagueGamesTest, EachOfTwoNamesakesOfATeamIsHisOwnRow) {
    const QString file = WriteLeague(folder_.path(), 4, [](data::TLeagueData& league) {
        league.SetPlayerName(1, 1, 4, "Juninho");
        league.SetPlayerName(1, 2, 2, "Juninho");
        league.SetFixtures(1, 1, 1, 0);
        league.SetScorerName(1, 1, 1, 1, 1);
        league.SetScorerMinute(1, 1, 1, 1, 23);
    });
    Open(file);
    MessageAnswer answer("Button3");
    const std::uint16_t result = EditLeague([&](QWidget* editor) {
        ShowPage(editor, QStringLiteral("Players"));
        auto* players = control<QListWidget>(editor, "ListBoxPlayers");
        ASSERT_EQ(players->count(), 2);
        // The forward scored; the defender may go.
        int unused = -1;
        for (int row = 0; row < 2; ++row) {
            ChooseRow(editor, "ListBoxPlayers", row);
            const bool defender =
                control<QListWidget>(editor, "ListBoxPositions")->currentRow() == 1;
            EXPECT_EQ(Enabled(editor, "ButtonPlayerDelete"), defender) << row;
            if (defender)
                unused = row;
        }
        if (unused < 0) {
            ADD_FAILURE() << "no row of the unused namesake";
            click(editor, "ButtonCancel");
            return;
        }
        ChooseRow(editor, "ListBoxPlayers", unused);
        control<QLineEdit>(editor, "EditPlayerName")->setText(QStringLiteral("Juninho B"));
        click(editor, "ButtonPlayerModify");
        EXPECT_EQ(players->currentItem()->text(), QStringLiteral("Juninho B"));
        EXPECT_TRUE(Enabled(editor, "ButtonPlayerDelete"));
        Choose(editor, "ListBoxPlayers", QStringLiteral("Juninho B"));
        click(editor, "ButtonPlayerDelete");
        click(editor, "ButtonOK");
        click(editor, "ButtonCancel");
    });
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(answer.messages.isEmpty()) << answer.messages.join('\n').toStdString();
    const auto league = ReadBack(file);
    EXPECT_EQ(EntryName(*league, 1, 1), "Juninho");
    EXPECT_EQ(EntryName(*league, 1, 2), "PLAYERDELETED");
}

} // namespace
