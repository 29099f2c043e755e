// The league editor keeps each game's events with the players, referees and
// teams they name: a player or referee any game names cannot be deleted,
// each row of the players page acts on its own entry, and the calendar of a
// played matchday carries each game's record with its pairing.
#include "EditorDriving.h"
#include "ExportFixture.h"

#include <tuple>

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

// Matchday 1 played. Lyon 2:1 Malaga: Lyon's line-up players 11 to 1 in
// positions 1 to 11 with marks 1 to 11, player 12 on for player 11 at 70,
// goals by players 3 (10th) and 5 (penalty, 30th), a pass by 4, a missed
// penalty by 7 (80th), a card without minute for 13; Malaga's goal by Casillas (50th), a yellow
// card for Raul (60th); crowd 12345, referee Merk, added time 3 and 4. Bayern 0:0 Ajax: Kahn in
// goal for Bayern, crowd 999, referee Collina.
void PlayTwoGames(data::TLeagueData& league) {
    PlayFirstMatchday(league);
    league.SetPlayerName(3, 1, 1, "Kahn");
    for (std::int16_t n = 1; n <= 11; ++n) {
        league.SetFullPlayer(1, 1, 1, n, static_cast<std::int16_t>(12 - n));
        league.SetMarkPlayerMatch(1, 1, 1, n, n);
    }
    league.SetSubstitute(1, 1, 1, 1, 12, 11, 70);
    league.SetScorerName(1, 1, 1, 1, 3);
    league.SetScorerMinute(1, 1, 1, 1, 10);
    league.SetScorerType(1, 1, 1, 1, 255);
    league.SetScorerName(1, 1, 1, 2, 5);
    league.SetScorerMinute(1, 1, 1, 2, 30);
    league.SetScorerType(1, 1, 1, 2, 1);
    league.SetPasseName(1, 1, 1, 1, 4);
    league.SetMissedPenaltyName(1, 1, 1, 1, 7);
    league.SetMissedPenaltyMinute(1, 1, 1, 1, 80);
    league.SetCardName(1, 1, 1, 1, 13);
    league.SetCardType(1, 1, 1, 1, 1);
    league.SetScorerName(1, 1, 2, 1, 1);
    league.SetScorerMinute(1, 1, 2, 1, 50);
    league.SetScorerType(1, 1, 2, 1, 255);
    league.SetCardName(1, 1, 2, 1, 2);
    league.SetCardMinute(1, 1, 2, 1, 60);
    league.SetCardType(1, 1, 2, 1, 1);
    league.SetCrowds(1, 1, 12345);
    league.SetRefereeMatch(1, 1, 1);
    league.SetAdditionnalTime(1, 1, 1, 3);
    league.SetAdditionnalTime(1, 1, 2, 4);
    league.SetFullPlayer(1, 2, 1, 1, 1);
    league.SetCrowds(1, 2, 999);
    league.SetRefereeMatch(1, 2, 2);
}

// Lyon against Malaga in that slot, Lyon on that side, as PlayTwoGames
// played it, each value read by its own accessor.
void ExpectLyonMalaga(data::TLeagueData& league, std::int16_t game, std::int16_t lyon) {
    const auto malaga = static_cast<std::int16_t>(3 - lyon);
    std::int16_t home = 0;
    std::int16_t away = 0;
    league.GetFixtures(1, game, home, away);
    EXPECT_EQ(lyon == 1 ? std::make_tuple(home, away) : std::make_tuple(away, home),
              std::make_tuple(2, 1));
    for (std::int16_t n = 1; n <= 11; ++n) {
        EXPECT_EQ(league.GetFullPlayer(1, game, lyon, n), 12 - n) << n;
        EXPECT_EQ(league.GetMarkPlayerMatch(1, game, lyon, n), n) << n;
    }
    std::int16_t on = 0;
    std::int16_t off = 0;
    std::int16_t minute = 0;
    league.GetSubstitute(1, game, lyon, 1, on, off, minute);
    EXPECT_EQ(std::make_tuple(on, off, minute), std::make_tuple(12, 11, 70));
    EXPECT_EQ(std::make_tuple(
                  league.GetScorerName(1, game, lyon, 1), league.GetScorerMinute(1, game, lyon, 1),
                  league.GetScorerName(1, game, lyon, 2), league.GetScorerMinute(1, game, lyon, 2),
                  league.GetScorerType(1, game, lyon, 2)),
              std::make_tuple(3, 10, 5, 30, 1));
    EXPECT_EQ(league.GetPasseName(1, game, lyon, 1), 4);
    EXPECT_EQ(league.GetCardName(1, game, lyon, 1), 13);
    EXPECT_EQ(league.GetMissedPenaltyName(1, game, lyon, 1), 7);
    EXPECT_EQ(std::make_tuple(league.GetScorerName(1, game, malaga, 1),
                              league.GetScorerMinute(1, game, malaga, 1)),
              std::make_tuple(1, 50));
    EXPECT_EQ(std::make_tuple(league.GetCardName(1, game, malaga, 1),
                              league.GetCardMinute(1, game, malaga, 1)),
              std::make_tuple(2, 60));
    EXPECT_EQ(league.GetFullPlayer(1, game, malaga, 1), 0);
    EXPECT_EQ(league.GetScorerName(1, game, lyon, 3), 0);
    EXPECT_EQ(league.GetCrowds(1, game), 12345);
    EXPECT_EQ(league.GetRefereeMatch(1, game), 1);
    EXPECT_EQ(std::make_tuple(league.GetAdditionnalTime(1, game, 1),
                              league.GetAdditionnalTime(1, game, 2)),
              std::make_tuple(3, 4));
}

void ExpectBayernAjax(data::TLeagueData& league, std::int16_t game, std::int16_t bayern) {
    std::int16_t home = 0;
    std::int16_t away = 0;
    league.GetFixtures(1, game, home, away);
    EXPECT_EQ(std::make_tuple(home, away), std::make_tuple(0, 0));
    EXPECT_EQ(league.GetFullPlayer(1, game, bayern, 1), 1);
    EXPECT_EQ(league.GetFullPlayer(1, game, static_cast<std::int16_t>(3 - bayern), 1), 0);
    EXPECT_EQ(league.GetCrowds(1, game), 999);
    EXPECT_EQ(league.GetRefereeMatch(1, game), 2);
}

void ShowFirstMatchdayAnew(QWidget* editor, const QStringList& clicks) {
    ShowPage(editor, QStringLiteral("Schedule"));
    click(editor, "ButtonFixtureDeleteAll");
    for (const QString& team : clicks)
        Choose(editor, "ListBoxCalendarTeams", team);
}

// The fixtures of a played matchday entered again in another order or the
// other way round: each game goes with its two teams, the score and each
// side's events with their team, without a question.
TEST_F(EditLeagueGamesTest, APlayedGameFollowsItsPairingToItsNewSlot) {
    struct Case {
        const char* name;
        QStringList clicks;
        std::int16_t lyonMalagaGame;
        std::int16_t lyonSide;
        std::int16_t bayernSide;
    };
    const Case cases[] = {
        {"other order", {"Bayern", "Ajax", "Lyon", "Malaga"}, 2, 1, 1},
        {"home and away swapped", {"Malaga", "Lyon", "Ajax", "Bayern"}, 1, 2, 2},
        {"both", {"Ajax", "Bayern", "Lyon", "Malaga"}, 2, 1, 2},
        {"one fixture turned", {"Lyon", "Malaga", "Ajax", "Bayern"}, 1, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = WriteLeague(folder_.path(), 4, PlayTwoGames);
        const std::uint32_t handle = Open(file);
        MessageAnswer answer("Button2");
        const std::uint16_t result = EditLeague([&](QWidget* editor) {
            ShowFirstMatchdayAnew(editor, c.clicks);
            click(editor, "ButtonOK");
            click(editor, "ButtonCancel");
        });
        EXPECT_EQ(result, 1);
        EXPECT_TRUE(answer.messages.isEmpty()) << answer.messages.join('\n').toStdString();
        const auto league = ReadBack(file);
        ExpectLyonMalaga(*league, c.lyonMalagaGame, c.lyonSide);
        ExpectBayernAjax(*league, static_cast<std::int16_t>(3 - c.lyonMalagaGame), c.bayernSide);
        host().free(handle);
        opened_.pop_back();
    }
}

// Pairings that no longer stand: the games are named and kept on No (the
// answer Enter gives), emptied on Yes.
TEST_F(EditLeagueGamesTest, APlayedGameWhosePairingIsGoneIsClearedOnlyOnYes) {
    const QString file = WriteLeague(folder_.path(), 4, PlayTwoGames);
    Open(file);
    const QByteArray before = FileBytes(file);
    QStringList questions;
    const std::uint16_t result = EditLeague([&](QWidget* editor) {
        ShowFirstMatchdayAnew(editor, {"Lyon", "Bayern", "Malaga", "Ajax"});
        // The game is still to be given back: its player and referee stay.
        const auto deletable = [editor] {
            ShowPage(editor, QStringLiteral("Players"));
            Choose(editor, "ListBoxPlayers", LyonPlayer(13));
            const bool player = Enabled(editor, "ButtonPlayerDelete");
            ShowPage(editor, QStringLiteral("Referees"));
            Choose(editor, "ListBoxReferees", QStringLiteral("Collina"));
            return std::make_pair(player, Enabled(editor, "ButtonRefereeDelete"));
        };
        EXPECT_EQ(deletable(), std::make_pair(false, false));
        {
            MessageAnswer enter(pressEnter);
            click(editor, "ButtonOK");
            questions = enter.messages;
        }
        EXPECT_EQ(FileBytes(file), before);
        EXPECT_TRUE(Enabled(editor, "ButtonOK"));
        MessageAnswer yes("Button1");
        click(editor, "ButtonOK");
        EXPECT_EQ(yes.messages, questions);
        EXPECT_EQ(deletable(), std::make_pair(true, true)) << "named by no game any more";
        click(editor, "ButtonCancel");
    });
    EXPECT_EQ(result, 1);
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].contains(QStringLiteral("1st matchday: Lyon 2:1 Malaga\n"
                                                     "1st matchday: Bayern 0:0 Ajax")))
        << questions[0].toStdString();
    const auto league = ReadBack(file);
    for (std::int16_t game = 1; game <= 2; ++game) {
        std::int16_t home = 0;
        std::int16_t away = 0;
        league->GetFixtures(1, game, home, away);
        EXPECT_EQ(std::make_tuple(home, away), std::make_tuple(255, 255));
        EXPECT_EQ(league->GetCrowds(1, game), 0);
        EXPECT_EQ(league->GetRefereeMatch(1, game), 0);
        for (std::int16_t side = 1; side <= 2; ++side) {
            EXPECT_EQ(league->GetFullPlayer(1, game, side, 1), 0);
            EXPECT_EQ(league->GetScorerName(1, game, side, 1), 0);
            EXPECT_EQ(league->GetCardName(1, game, side, 1), 0);
        }
    }
}

} // namespace
