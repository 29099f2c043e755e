// Entries the league file binds to a slot (line-up position, substitution,
// goal) stay with their player and their goal whatever the editor shows:
// a league holding every kind of entry, line-ups in no sorted order, is
// walked page by page under both player orders and saved unchanged; a score
// changed moves only what belongs to its goals; the questions before a
// lower score is saved and before a played game is postponed.
#include "EditorDriving.h"
#include "ExportFixture.h"
#include "FileValues.h"

#include <array>
#include <functional>
#include <map>
#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTreeWidget>
#include <QtTest/QTest>
#include <string>
#include <tuple>

using namespace datadialogstest;

namespace {

// Four teams give two games a matchday, the count ShowEverything walks with ButtonGameNext; the
// names table in Player also has exactly four entries.
constexpr int teams = 4;
// Sixteen players a team: PlaySide uses numbers up to 16 (substitutes 12 and 13, absent players 14
// to 16).
constexpr int squad = 16;

// Builds the team name and the number padded to two digits from a 1-based team, e.g. Player(3, 7)
// gives "Bayern 07"; team must be 1 to 4.
QString Player(int team, int number) {
    static const char* const names[] = {"Lyon", "Malaga", "Bayern", "Ajax"};
    return QStringLiteral("%1 %2")
        .arg(QLatin1String(names[team - 1]))
        .arg(number, 2, 10, QChar('0'));
}

// One side of a played game with every kind of entry; the line-up, the
// passes and the absent players stand in an order neither player order
// gives. The side scored `goals`, of which its players the first `scored`;
// `ownGoalOf` names the other side's goal one of its players scored against
// his own team (0 none).
void PlaySide(data::TLeagueData& league, std::int16_t day, std::int16_t game, std::int16_t side,
              int goals, int scored, int ownGoalOf, int seed) {
    // Player numbers by line-up position, in no sorted order: position 1 holds player 11, position
    // 4 player 1.
    static const int lineUp[] = {11, 3, 7, 1, 9, 5, 2, 10, 4, 8, 6};
    for (std::int16_t n = 1; n <= 11; ++n) {
        league.SetFullPlayer(day, game, side, n, static_cast<std::int16_t>(lineUp[n - 1]));
        // Position n gets mark (n + seed) % 21, which stays within 0 to 20; with seed 2, position
        // 1 gets 3 and position 11 gets 13.
        league.SetMarkPlayerMatch(day, game, side, n, static_cast<std::int16_t>((n + seed) % 21));
    }
    // Substitution slots 1 and 2 bring players 12 and 13 on for 11 and 9; their marks sit in mark
    // slots 12 and 13, that is 11 plus the substitution slot, where MarkOf reads them.
    league.SetSubstitute(day, game, side, 1, 12, 11, 46);
    league.SetSubstitute(day, game, side, 2, 13, 9, 75);
    league.SetMarkPlayerMatch(day, game, side, 12, static_cast<std::int16_t>(3 + seed));
    league.SetMarkPlayerMatch(day, game, side, 13, static_cast<std::int16_t>(4 + seed));
    // Mark slot 14 belongs to the third substitution, which has no player, and holds -1.
    league.SetMarkPlayerMatch(day, game, side, 14, -1);
    // Goal n is scored by lineUp[n + 1] and passed by lineUp[10 - n]: goal 1 by player 7 from
    // player 8, goal 2 by player 1 from player 4, goal 3 by player 9 from player 10. Only goal 2
    // gets kind 1, the others 255; minutes are 10n + seed.
    for (int n = 1; n <= scored; ++n) {
        const auto slot = static_cast<std::int16_t>(n);
        league.SetScorerName(day, game, side, slot, static_cast<std::int16_t>(lineUp[n + 1]));
        league.SetScorerMinute(day, game, side, slot, static_cast<std::int16_t>(10 * n + seed));
        league.SetScorerType(day, game, side, slot, n == 2 ? 1 : 255);
        league.SetPasseName(day, game, side, slot, static_cast<std::int16_t>(lineUp[10 - n]));
    }
    if (ownGoalOf > 0) {
        // The own goal goes in the slot after the side's own goals, numbered by the other side's
        // goal it gave: Lyon, 3 goals, holds its own goal for Malaga's goal 1 at slot 4; Malaga, 1
        // goal, holds its own goal for Lyon's goal 3 at slot 4. A change in the side's score
        // therefore moves this slot.
        const auto slot = static_cast<std::int16_t>(goals + ownGoalOf);
        league.SetScorerName(day, game, side, slot, 3);
        league.SetScorerMinute(day, game, side, slot, 102);
        league.SetScorerType(day, game, side, slot, 2);
    }
    // Three cards: player 10 twice (minutes 0 and 88, type 1) and player 2 once (minute 93, type
    // 2); a minute of 0 and a player carded twice are edge entries the saves must carry as they
    // are.
    const std::int16_t cards[][3] = {{10, 0, 1}, {10, 88, 1}, {2, 93, 2}};
    for (std::int16_t n = 1; n <= 3; ++n) {
        league.SetCardName(day, game, side, n, cards[n - 1][0]);
        league.SetCardMinute(day, game, side, n, cards[n - 1][1]);
        league.SetCardType(day, game, side, n, cards[n - 1][2]);
    }
    // One missed penalty, by player 7 at minute 33.
    league.SetMissedPenaltyName(day, game, side, 1, 7);
    league.SetMissedPenaltyMinute(day, game, side, 1, 33);
    // Absent players listed 16, 14, 15, out of numeric order.
    league.SetPlayerNoPlay(day, game, side, 1, 16);
    league.SetPlayerNoPlay(day, game, side, 2, 14);
    league.SetPlayerNoPlay(day, game, side, 3, 15);
}

void RichLeague(data::TLeagueData& league) {
    // Each team gets 16 named players; the position byte is 1 for player 1 and 1 + (3n) % 4
    // otherwise, cycling 3, 2, 1, 4 from player 2, so every value 1 to 4 occurs.
    for (std::int16_t team = 1; team <= teams; ++team)
        for (int n = 1; n <= squad; ++n)
            league.SetPlayerName(team, static_cast<std::int16_t>(n),
                                 static_cast<std::uint8_t>(n == 1 ? 1 : 1 + (n * 3) % 4),
                                 Player(team, n).toStdString());
    // League-wide settings with non-zero values, so the value and byte comparisons of the tests
    // cover them too.
    league.SetMarkPlayer(1, 10);
    league.SetMarkPlayer(2, 21);
    league.SetDefaultMarkPlayer(12);
    league.SetMarkGame(1, 10);
    league.SetMarkGame(2, 11);
    league.SetExpandedTime(1);
    league.SetRefereeName(1, "Merk");
    league.SetRefereeName(2, "Collina");
    // Matchday 1: Lyon 3-1 Malaga, Bayern 1-2 Ajax; matchday 2: Ajax 2-0 Lyon,
    // Malaga 1-1 Bayern. Lyon's third goal and Malaga's are own goals.
    const int scores[2][2][2] = {{{3, 1}, {1, 2}}, {{2, 0}, {1, 1}}};
    for (std::int16_t day = 1; day <= 2; ++day) {
        for (std::int16_t game = 1; game <= 2; ++game) {
            const int home = scores[day - 1][game - 1][0];
            const int away = scores[day - 1][game - 1][1];
            league.SetFixtures(day, game, static_cast<std::int16_t>(home),
                               static_cast<std::int16_t>(away));
            // Only game 1 of matchday 1 holds own goals: Lyon's players score home - 1 = 2 of its
            // 3 goals, Malaga's none of its one; every other side scores all its goals itself.
            if (day == 1 && game == 1) {
                PlaySide(league, day, game, 1, home, home - 1, 1, day + game);
                PlaySide(league, day, game, 2, away, 0, 3, 2 * day + game);
            } else {
                // Seeds day + game and 2 * day + game give the two sides of a game different
                // minutes and marks: matchday 2 game 1 gives 3 and 5.
                PlaySide(league, day, game, 1, home, home, 0, day + game);
                PlaySide(league, day, game, 2, away, away, 0, 2 * day + game);
            }
            // The first date value is 6 + 7 * day: 13 on matchday 1, 20 on matchday 2.
            league.SetMatchDay(day, game, static_cast<std::int16_t>(6 + 7 * day), 9, 2003);
            // Crowds 12000 + 100 * day + game run from 12101 to 12202, one per game; RetypeCrowd
            // types this value again.
            league.SetCrowds(day, game, 12000 + 100 * day + game);
            league.SetMarkMatch(day, game, static_cast<std::int16_t>(day + game));
            // Game n gets referee n, and both referees are named above.
            league.SetRefereeMatch(day, game, game);
            league.SetAdditionnalTime(day, game, 1, 2);
            league.SetAdditionnalTime(day, game, 2, day + 2);
        }
    }
}

class SlotBoundEntriesTest : public ExportFixture {
protected:
    // The base SetUp runs before WriteLeague uses folder_; every test here then starts from the
    // RichLeague file, already opened as league_.
    void SetUp() override {
        ExportFixture::SetUp();
        file_ = WriteLeague(folder_.path(), teams, RichLeague);
        league_ = Open(file_);
    }

    // Shows every game of the matchday on every page and both sides of each.
    static void ShowEverything(QWidget* editor) {
        // For each of the two games, every page of the tree is shown and, in each visible list
        // whose name ends in "Team", row 1 then row 0 is chosen, so both sides are drawn and the
        // list is left on its first row; ButtonGameNext then moves on.
        auto* tree = control<QTreeWidget>(editor, "TreeViewPage");
        for (int game = 1; game <= teams / 2; ++game) {
            for (int page = 0; page < tree->topLevelItemCount(); ++page) {
                tree->setCurrentItem(tree->topLevelItem(page));
                // Looked up again on each page, since which lists are visible changes with the
                // page.
                auto* pageWidget = control<QWidget>(editor, "Pages");
                for (QListWidget* list : pageWidget->findChildren<QListWidget*>()) {
                    if (!list->objectName().endsWith(QLatin1String("Team")) ||
                        !list->isVisibleTo(editor))
                        continue;
                    ChooseRow(editor, list->objectName().toLatin1().constData(), 1);
                    ChooseRow(editor, list->objectName().toLatin1().constData(), 0);
                }
            }
            click(editor, "ButtonGameNext");
        }
    }
    // The crowd of the game shown typed again as it is: a change for Save
    // that changes no value.
    static void RetypeCrowd(QWidget* editor) {
        ShowPage(editor, QStringLiteral("Results"));
        auto* crowd = control<QLineEdit>(editor, "EditFixtureCrowds");
        // Selecting all first makes the typed text replace the field rather than add to it, so the
        // value ends as it was while the typing still counts as an edit, as the ButtonOK check in
        // the first test shows.
        const QString typed = crowd->text();
        crowd->selectAll();
        TypeKeys(crowd, typed);
    }
    static void TogglePosition(QWidget* editor) {
        // Triggers every GamePopup action whose text is "Position", the switch between the two
        // player orders the walks run under.
        for (QAction* item : control<QMenu>(editor, "GamePopup")->actions()) {
            if (item->text() == QLatin1String("Position"))
                item->trigger();
        }
    }

    // The league file SetUp writes and the handle Open returned for it; 0 until SetUp runs.
    QString file_;
    std::uint32_t league_ = 0;
};

TEST_F(SlotBoundEntriesTest, EveryPageOfEveryGameShownUnderBothOrdersAndSavedChangesNothing) {
    // Both parsed values and raw bytes are kept: the values name any field that changed, and the
    // bytes also catch a rewrite that only changes the layout.
    const Values before = ReadValues(file_);
    const QByteArray bytes = FileBytes(file_);
    QStringList told;
    for (int day = 1; day <= 2; ++day) {
        // Any box shown during the edit is answered with Button2 and its text collected; none is
        // expected, so any text in told means a question was asked.
        MessageAnswer answer("Button2");
        const std::uint16_t result = EditDay(
            league_, day,
            [&](QWidget* editor) {
                // Two passes, each walking every page of both games and then switching the player
                // order.
                for (int order = 0; order < 2; ++order) {
                    ShowEverything(editor);
                    TogglePosition(editor);
                }
                // Without a changed field the save would have nothing to do; the retyped crowd
                // makes it write the file while changing no value.
                RetypeCrowd(editor);
                EXPECT_TRUE(control<QAbstractButton>(editor, "ButtonOK")->isEnabled());
                // OK saves, then Cancel leaves the editor.
                click(editor, "ButtonOK");
                click(editor, "ButtonCancel");
            },
            0, 0, 1);
        EXPECT_EQ(result, 1) << "matchday " << day;
        told << answer.messages;
    }
    EXPECT_TRUE(told.isEmpty()) << told.join(u'\n').toStdString();
    EXPECT_EQ(Changes(before, ReadValues(file_)), ValueChanges{});
    // Byte equality: the save wrote back exactly the bytes the file held.
    EXPECT_EQ(FileBytes(file_), bytes);
}

// Lyon 3-1 Malaga becomes 4-1: Lyon's own goal for Malaga moves behind the
// new goal; nothing else of the file changes.
TEST_F(SlotBoundEntriesTest, AChangedScoreMovesOnlyTheEntriesBoundToItsGoals) {
    const Values before = ReadValues(file_);
    QStringList told;
    {
        MessageAnswer answer("Button2");
        EditDay(
            league_, 1,
            [&](QWidget* editor) {
                ShowEverything(editor);
                ShowPage(editor, QStringLiteral("Results"));
                // Raising Lyon from 3 to 4 goals: Lyon's own goal for Malaga's goal 1 sits at
                // goals + 1, so it moves from slot 4 to slot 5, and the empty slot 4 becomes the
                // new goal's.
                EnterScore(editor, 4, 1);
                // The walk after the change checks that showing the pages leaves the moved entries
                // in place.
                ShowEverything(editor);
                click(editor, "ButtonOK");
                click(editor, "ButtonCancel");
            },
            0, 0, 1);
        told = answer.messages;
    }
    EXPECT_TRUE(told.isEmpty()) << told.join(u'\n').toStdString();
    // Only these seven values change: Malaga's own goal for Lyon's goal 3 stays at slot 4 (1 goal
    // + 3), and Lyon's scorers 1 to 3 and every pass keep their slots.
    const ValueChanges expected = {{"1.1 home goals", {"3", "4"}},
                                   {"1.1 side 1 scorer 4", {"3", "0"}},
                                   {"1.1 side 1 goal minute 4", {"102", "0"}},
                                   {"1.1 side 1 goal kind 4", {"2", "0"}},
                                   {"1.1 side 1 scorer 5", {"0", "3"}},
                                   {"1.1 side 1 goal minute 5", {"0", "102"}},
                                   {"1.1 side 1 goal kind 5", {"0", "2"}}};
    EXPECT_EQ(Changes(before, ReadValues(file_)), expected);
}

// The cases users met, on the league of PlayFirstMatchday (Lyon 2-1
// Malaga): Lyon's line-up players 11 down to 1 in positions 1 to 11, each
// with the mark of his position; Lyon's scorers Player C and Player E
// (penalty), Malaga's Casillas and Raul's own goal for Lyon; Lyon's passes
// by Player G and Player H.
void UsersGame(data::TLeagueData& league) {
    // Starts from PlayFirstMatchday's game and overwrites Lyon's line-up: position p holds player
    // 12 - p with mark p, so player k's mark is 12 - k.
    PlayFirstMatchday(league);
    for (std::int16_t position = 1; position <= 11; ++position) {
        league.SetFullPlayer(1, 1, 1, position, static_cast<std::int16_t>(12 - position));
        league.SetMarkPlayerMatch(1, 1, 1, position, position);
    }
    // Rows are side, slot, player, minute, and kinds gives each row's goal kind. Malaga's slot 2
    // (player 2, minute 80, kind 2) is the own goal for Lyon: Malaga has 1 goal, so it stands at 1
    // + 1, for Lyon's goal 1.
    const std::int16_t scorers[][4] = {{1, 1, 3, 20}, {1, 2, 5, 70}, {2, 1, 1, 10}, {2, 2, 2, 80}};
    const std::int16_t kinds[] = {255, 1, 255, 2};
    for (int n = 0; n < 4; ++n) {
        const auto [side, slot, player, minute] =
            std::tuple(scorers[n][0], scorers[n][1], scorers[n][2], scorers[n][3]);
        league.SetScorerName(1, 1, side, slot, player);
        league.SetScorerMinute(1, 1, side, slot, minute);
        league.SetScorerType(1, 1, side, slot, kinds[n]);
    }
    // Passes for Lyon's goals 1 and 2, by players 7 and 8.
    league.SetPasseName(1, 1, 1, 1, 7);
    league.SetPasseName(1, 1, 1, 2, 8);
}

// The player's mark wherever he stands: line-up position or substitution.
int MarkOf(data::TLeagueData& league, int side, int player) {
    const auto s = static_cast<std::int16_t>(side);
    for (std::int16_t position = 1; position <= 11; ++position) {
        if (league.GetFullPlayer(1, 1, s, position) == player)
            return league.GetMarkPlayerMatch(1, 1, s, position);
    }
    for (std::int16_t n = 1; n <= 3; ++n) {
        std::int16_t in = 0;
        std::int16_t out = 0;
        std::int16_t minute = 0;
        league.GetSubstitute(1, 1, s, n, in, out, minute);
        if (in == player)
            return league.GetMarkPlayerMatch(1, 1, s, static_cast<std::int16_t>(11 + n));
    }
    return -100;
}

// Reads the first `count` scorer slots of game 1 of matchday 1 as {player, minute, kind}; the
// expected values write empty slots as {0, 0, 0}.
std::vector<std::array<int, 3>> ScorersOf(data::TLeagueData& league, int side, int count) {
    std::vector<std::array<int, 3>> entries;
    const auto s = static_cast<std::int16_t>(side);
    for (std::int16_t n = 1; n <= count; ++n)
        entries.push_back({league.GetScorerName(1, 1, s, n), league.GetScorerMinute(1, 1, s, n),
                           league.GetScorerType(1, 1, s, n)});
    return entries;
}

// name becomes the test's name; shape writes the league, act drives the editor and check reads the
// saved file.
struct UserCase {
    const char* name;
    std::function<void(data::TLeagueData&)> shape;
    // Drives the editor on matchday 1; the texts of the boxes it answered go
    // to `told`.
    std::function<void(QWidget* editor, QStringList& told, const QString& file)> act;
    std::function<void(data::TLeagueData& saved, const QStringList& told)> check;
};

// The answer object lives only around this click, so only a box raised by saving is answered with
// `button` and recorded.
void SaveAnswering(QWidget* editor, const char* button, QStringList& told) {
    MessageAnswer answer(button);
    click(editor, "ButtonOK");
    told << answer.messages;
}

const UserCase userCases[] = {
    {"AnotherGameScoredLeavesEachMarkWithItsPlayer", UsersGame,
     [](QWidget* editor, QStringList& told, const QString&) {
         // The edit is made on game 2 (Bayern - Ajax); Lyon's line-up in game 1 must come back
         // with each position's player and mark.
         click(editor, "ButtonGameNext");
         EnterScore(editor, 1, 1);
         SaveAnswering(editor, "Button2", told);
     },
     [](data::TLeagueData& saved, const QStringList& told) {
         EXPECT_TRUE(told.isEmpty());
         for (std::int16_t position = 1; position <= 11; ++position) {
             EXPECT_EQ(saved.GetFullPlayer(1, 1, 1, position), 12 - position) << position;
             EXPECT_EQ(saved.GetMarkPlayerMatch(1, 1, 1, position), position) << position;
         }
     }},
    {"ALineUpChangedByOnePlayerKeepsTheOthersMarks", UsersGame,
     [](QWidget* editor, QStringList& told, const QString&) {
         // Player 6 leaves the line-up and player 12 takes a place: the ten others keep 12 - k,
         // player 6 is found nowhere (-100), and player 12 gets -1, not player 6's mark.
         ShowPage(editor, QStringLiteral("Full players"));
         EXPECT_TRUE(
             Drag(editor, "ListBoxTitularSelected", "ListBoxTitularPlayers", LyonPlayer(6)));
         EXPECT_TRUE(
             Drag(editor, "ListBoxTitularPlayers", "ListBoxTitularSelected", LyonPlayer(12)));
         SaveAnswering(editor, "Button2", told);
     },
     [](data::TLeagueData& saved, const QStringList&) {
         for (int player = 1; player <= 11; ++player) {
             if (player != 6)
                 EXPECT_EQ(MarkOf(saved, 1, player), 12 - player) << player;
         }
         EXPECT_EQ(MarkOf(saved, 1, 6), -100) << "left the line-up";
         EXPECT_EQ(MarkOf(saved, 1, 12), -1) << "no one's mark";
     }},
    {"NamesakesInALineUpKeepTheirOwnPositionsAndMarks",
     [](data::TLeagueData& league) {
         // Player 12 gets player 1's name and stands in position 1 instead of player 11; the check
         // then needs player 12 to keep position 1's mark 1 and player 1 position 11's mark 11,
         // although both carry the same name.
         UsersGame(league);
         // Player L, a second "Player A", plays instead of Player K.
         league.SetPlayerName(1, 12, 2, LyonPlayer(1).toStdString());
         league.SetFullPlayer(1, 1, 1, 1, 12);
     },
     [](QWidget* editor, QStringList& told, const QString&) {
         ShowPage(editor, QStringLiteral("Full players"));
         EXPECT_TRUE(
             Drag(editor, "ListBoxTitularSelected", "ListBoxTitularPlayers", LyonPlayer(6)));
         EXPECT_TRUE(
             Drag(editor, "ListBoxTitularPlayers", "ListBoxTitularSelected", LyonPlayer(14)));
         SaveAnswering(editor, "Button2", told);
     },
     [](data::TLeagueData& saved, const QStringList&) {
         EXPECT_EQ(MarkOf(saved, 1, 12), 1);
         EXPECT_EQ(MarkOf(saved, 1, 1), 11);
     }},
    {"ASubstitutionInTheSecondSlotKeepsItsMark",
     [](data::TLeagueData& league) {
         UsersGame(league);
         // Only substitution slot 2 is filled, player 12 for player 1 at minute 60, with mark 15
         // in mark slot 13; after another game is saved, MarkOf still reads 15 there.
         league.SetSubstitute(1, 1, 1, 2, 12, 1, 60);
         league.SetMarkPlayerMatch(1, 1, 1, 13, 15);
     },
     [](QWidget* editor, QStringList& told, const QString&) {
         click(editor, "ButtonGameNext");
         EnterScore(editor, 1, 1);
         SaveAnswering(editor, "Button2", told);
     },
     [](data::TLeagueData& saved, const QStringList&) { EXPECT_EQ(MarkOf(saved, 1, 12), 15); }},
    // Bayern, without a line-up, hold a substitution in the second slot
    // alone (a file of another program): the substitutes page stored on
    // that game keeps the mark of the player who came in there.
    {"ASubstitutionInTheSecondSlotOfAGameWithoutLineUpKeepsItsMark",
     [](data::TLeagueData& league) {
         UsersGame(league);
         // The same slot-2-only substitution, on Bayern in game 2, which has no line-up; the
         // substitutes page is shown for that game through GamePopup before its score is changed
         // to 3-1.
         league.SetSubstitute(1, 2, 1, 2, 2, 1, 60);
         league.SetMarkPlayerMatch(1, 2, 1, 13, 15);
     },
     [](QWidget* editor, QStringList& told, const QString&) {
         ShowPage(editor, QStringLiteral("Substitutes"));
         Popup(editor, "GamePopup", QStringLiteral("Bayern - Ajax"));
         ShowPage(editor, QStringLiteral("Results"));
         EnterScore(editor, 3, 1);
         SaveAnswering(editor, "Button2", told);
     },
     [](data::TLeagueData& saved, const QStringList& told) {
         EXPECT_TRUE(told.isEmpty()) << told.join(u'\n').toStdString();
         std::int16_t in = 0;
         std::int16_t out = 0;
         std::int16_t minute = 0;
         saved.GetSubstitute(1, 2, 1, 2, in, out, minute);
         EXPECT_EQ(std::make_tuple(in, out, minute), std::make_tuple(2, 1, 60));
         EXPECT_EQ(saved.GetMarkPlayerMatch(1, 2, 1, 13), 15);
     }},
    {"ASubstitutionRecordedAgainGivesTheNewcomerNoInheritedMark",
     [](data::TLeagueData& league) {
         UsersGame(league);
         // Player 12 came on for player 1 at minute 50 with mark 15; recording the substitution
         // again with player 13 leaves 13 with -1 and 12 off the game (-100), so the mark is not
         // passed on.
         league.SetSubstitute(1, 1, 1, 1, 12, 1, 50);
         league.SetMarkPlayerMatch(1, 1, 1, 12, 15);
     },
     [](QWidget* editor, QStringList& told, const QString&) {
         ShowPage(editor, QStringLiteral("Substitutes"));
         Choose(editor, "ListBoxSubstituteTitular", LyonPlayer(1));
         Choose(editor, "ListBoxSubstituteSelected", LyonPlayer(13));
         Choose(editor, "ListBoxSubstituteMinute", QStringLiteral("50"));
         SaveAnswering(editor, "Button2", told);
     },
     [](data::TLeagueData& saved, const QStringList&) {
         EXPECT_EQ(MarkOf(saved, 1, 13), -1);
         EXPECT_EQ(MarkOf(saved, 1, 12), -100) << "no longer came in";
     }},
    {"ALowerScoreNamesTheGoalItDropsAndNoKeepsEditing", UsersGame,
     [](QWidget* editor, QStringList& told, const QString& file) {
         // Lowering 2-1 to 1-1 drops Lyon's goal 2 (Player E) and its pass. Button2 refuses:
         // nothing is written and OK stays enabled; Button1 then saves. Both boxes carry the same
         // text.
         EnterScore(editor, 1, 1);
         const QByteArray before = FileBytes(file);
         SaveAnswering(editor, "Button2", told);
         EXPECT_TRUE(control<QAbstractButton>(editor, "ButtonOK")->isEnabled())
             << "No keeps the edits unsaved";
         EXPECT_EQ(FileBytes(file), before);
         SaveAnswering(editor, "Button1", told);
     },
     [](data::TLeagueData& saved, const QStringList& told) {
         ASSERT_EQ(told.size(), 2);
         EXPECT_EQ(told[0], told[1]);
         EXPECT_TRUE(told[0].contains(QStringLiteral(
             "Lyon - Malaga: goal 2 of Lyon by Player E and an assist for Lyon by Player H")))
             << told[0].toStdString();
         std::int16_t home = 0;
         std::int16_t away = 0;
         saved.GetFixtures(1, 1, home, away);
         EXPECT_EQ(std::make_pair(home, away), (std::pair<std::int16_t, std::int16_t>(1, 1)));
         // Lyon keeps goal 1 only and pass 2 is cleared with goal 2; Malaga's two slots stay,
         // including the own goal at slot 2 for Lyon's goal 1, which still exists.
         EXPECT_EQ(ScorersOf(saved, 1, 3),
                   (std::vector<std::array<int, 3>>{{3, 20, 255}, {0, 0, 0}, {0, 0, 0}}));
         EXPECT_EQ(ScorersOf(saved, 2, 3),
                   (std::vector<std::array<int, 3>>{{1, 10, 255}, {2, 80, 2}, {0, 0, 0}}));
         EXPECT_EQ(saved.GetPasseName(1, 1, 1, 1), 7);
         EXPECT_EQ(saved.GetPasseName(1, 1, 1, 2), 0);
     }},
    {"TheOtherSideScoringMoreKeepsAnOwnGoalForItsGoal", UsersGame,
     [](QWidget* editor, QStringList& told, const QString&) {
         // Malaga goes from 1 to 2 goals: its own-goal entry moves from slot 2 to slot 3 (goals +
         // 1), slot 2 stays empty for the new goal, and Lyon's scorers are untouched.
         EnterScore(editor, 2, 2);
         SaveAnswering(editor, "Button2", told);
     },
     [](data::TLeagueData& saved, const QStringList& told) {
         EXPECT_TRUE(told.isEmpty());
         EXPECT_EQ(ScorersOf(saved, 2, 5),
                   (std::vector<std::array<int, 3>>{
                       {1, 10, 255}, {0, 0, 0}, {2, 80, 2}, {0, 0, 0}, {0, 0, 0}}));
         EXPECT_EQ(ScorersOf(saved, 1, 2),
                   (std::vector<std::array<int, 3>>{{3, 20, 255}, {5, 70, 1}}));
     }},
    {"AScoreLoweredAndRaisedAgainBeforeSavingLosesNothing", UsersGame,
     [](QWidget* editor, QStringList& told, const QString&) {
         // The drop to 1-0 and the page visits are undone by 2-1 before saving, so Lyon's goal 2
         // and both passes return and no box asks.
         EnterScore(editor, 1, 0);
         ShowPage(editor, QStringLiteral("Passes"));
         ShowPage(editor, QStringLiteral("Scorers"));
         ShowPage(editor, QStringLiteral("Results"));
         EnterScore(editor, 2, 1);
         ShowPage(editor, QStringLiteral("Passes"));
         SaveAnswering(editor, "Button2", told);
     },
     [](data::TLeagueData& saved, const QStringList& told) {
         EXPECT_TRUE(told.isEmpty()) << told.join(u'\n').toStdString();
         EXPECT_EQ(ScorersOf(saved, 1, 3),
                   (std::vector<std::array<int, 3>>{{3, 20, 255}, {5, 70, 1}, {0, 0, 0}}));
         EXPECT_EQ(ScorersOf(saved, 2, 3),
                   (std::vector<std::array<int, 3>>{{1, 10, 255}, {2, 80, 2}, {0, 0, 0}}));
         EXPECT_EQ(saved.GetPasseName(1, 1, 1, 1), 7);
         EXPECT_EQ(saved.GetPasseName(1, 1, 1, 2), 8);
     }},
    {"DeleteAllAfterALowerScoreLeavesNoScorerToComeBack", UsersGame,
     [](QWidget* editor, QStringList& told, const QString&) {
         // Delete all after the drop empties the scorers; raising back to 2-1 finds nothing held
         // back, so all three Lyon slots are saved empty.
         EnterScore(editor, 1, 1);
         ShowPage(editor, QStringLiteral("Scorers"));
         click(editor, "ButtonScorerDeleteAll");
         ShowPage(editor, QStringLiteral("Results"));
         EnterScore(editor, 2, 1);
         SaveAnswering(editor, "Button2", told);
     },
     [](data::TLeagueData& saved, const QStringList& told) {
         EXPECT_TRUE(told.isEmpty()) << told.join(u'\n').toStdString();
         EXPECT_EQ(ScorersOf(saved, 1, 3), (std::vector<std::array<int, 3>>(3)));
     }},
    {"PostponingAPlayedGameNamesWhatItClearsAndNoKeepsTheGame", UsersGame,
     [](QWidget* editor, QStringList& told, const QString&) {
         {
             MessageAnswer answer("Button2");
             // Choosing state 3 asks whether to postpone; Button2 refuses, so the score 2-1 and
             // state index 0 remain.
             ChooseState(editor, 3);
             told << answer.messages;
         }
         EXPECT_EQ(ShownScore(editor), std::make_pair(2, 1));
         EXPECT_EQ(control<QComboBox>(editor, "ComboBoxFixtureGameNotPlayed")->currentIndex(), 0);
         // Changing the score away and back gives OK a change to save; that save raises no box, so
         // told holds only the postponing question.
         EnterScore(editor, 3, 1);
         EnterScore(editor, 2, 1);
         SaveAnswering(editor, "Button2", told);
     },
     [](data::TLeagueData& saved, const QStringList& told) {
         ASSERT_EQ(told.size(), 1);
         // The 4 scorers and 2 passes are the four scorer rows and two passes UsersGame writes.
         EXPECT_EQ(told[0],
                   QStringLiteral("Postponing Lyon - Malaga clears its result 2:1 and 4 scorers, "
                                  "2 passes, 11 line-up players and 11 marks.\n"
                                  "Postpone the game all the same?"));
         std::int16_t home = 0;
         std::int16_t away = 0;
         saved.GetFixtures(1, 1, home, away);
         EXPECT_EQ(std::make_pair(home, away), (std::pair<std::int16_t, std::int16_t>(2, 1)));
         EXPECT_EQ(saved.GetFullPlayer(1, 1, 1, 1), 11);
         EXPECT_EQ(saved.GetScorerName(1, 1, 1, 2), 5);
     }},
};

// gtest uses this to print a case by its name rather than as raw bytes.
void PrintTo(const UserCase& userCase, std::ostream* out) {
    *out << userCase.name;
}

class UserCaseTest : public ExportFixture, public ::testing::WithParamInterface<UserCase> {};

TEST_P(UserCaseTest, TheEntriesStayWithTheirPlayersAndGoals) {
    // Each case writes and opens its own league from its shape, in the fixture's folder.
    const QString file = WriteLeague(folder_.path(), teams, GetParam().shape);
    const std::uint32_t league = Open(file);
    QStringList told;
    EditDay(league, 1, [&](QWidget* editor) {
        GetParam().act(editor, told, file);
        // Declared after act, so Button1 answers only a box that Cancel raises; saves made in act
        // went through SaveAnswering.
        MessageAnswer leave("Button1");
        click(editor, "ButtonCancel");
    });
    // The check reads a fresh TLeagueData opened from the file, so it sees only what the editor
    // wrote.
    data::TLeagueData saved;
    ASSERT_TRUE(saved.OpenFile(file, true));
    GetParam().check(saved, told);
}

// The fourth argument names each instance after its case; gtest needs such names to hold only
// letters, digits and underscores, which the case names keep to.
INSTANTIATE_TEST_SUITE_P(Cases, UserCaseTest, ::testing::ValuesIn(userCases),
                         [](const ::testing::TestParamInfo<UserCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
