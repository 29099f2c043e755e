// The league editor keeps each game's events with the players, referees and
// teams they name: a player or referee any game names cannot be deleted,
// each row of the players page acts on its own entry, and the calendar of a
// played matchday carries each game's record with its pairing.
#include "EditorDriving.h"
#include "ExportFixture.h"

#include <QAbstractButton>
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

} // namespace
