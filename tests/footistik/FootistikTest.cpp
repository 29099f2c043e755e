#include "ConvertTestSupport.h"

#include "LeagueConvert.h"
#include "MatchdayReading.h"
#include "PluginDescription.h"
#include "PluginParameters.h"

#include "ProgramFolder.h"
#include "TestPaths.h"

#include <QDir>
#include <QRegularExpression>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <bit>

namespace plugintest {
namespace {

const QString exportError = QStringLiteral("An error occurred while exporting the league");
const QString created = QStringLiteral("League successfully created");
const QString program = QStringLiteral("Footistik v2.0");

void putInt(QByteArray& out, qint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// A file of n teams over one matchday: team t plays team t + 1 at home
// for odd t, 2-1; with an odd n the last team rests.
QByteArray File(int n, const QByteArray& signature = "FTKV1.0 ", int goals = 2) {
    QByteArray out = signature;
    for (const int value : {0, 2003, n, 0, 1})
        putInt(out, value);
    for (int t = 1; t <= n; ++t)
        out += "Team " + QByteArray::number(t) + '\0';
    for (int t = 1; t <= n; ++t) {
        const bool rests = n % 2 == 1 && t == n;
        const bool home = t % 2 == 1;
        const int opponent = rests ? n - t - 1 : (home ? t : t - 2);
        for (const int value : {int(home && !rests), int(!rests), opponent,
                                rests ? 0 : (home ? goals : 1), rests ? 0 : (home ? 1 : goals)})
            putInt(out, value);
    }
    return out;
}

// A game of a matchday; goals -1: not played.
struct Game {
    int home, away, homeGoals, awayGoals;
};

// A file of n teams (at most 9, so that each name takes 7 bytes) holding
// `days`, each game in the entries of its two teams as the export writes
// them; a team without game names the team n - t - 1.
QByteArray FileOf(int n, const std::vector<std::vector<Game>>& days) {
    QByteArray out = "FTKV1.0 ";
    for (const int value : {0, 2003, n, 0, int(days.size())})
        putInt(out, value);
    for (int t = 1; t <= n; ++t)
        out += "Team " + QByteArray::number(t) + '\0';
    for (const std::vector<Game>& day : days)
        for (int t = 1; t <= n; ++t) {
            int entry[5] = {0, 0, n - t - 1, 0, 0};
            for (const Game& game : day) {
                const bool home = game.home == t;
                if (!home && game.away != t)
                    continue;
                const bool played = game.homeGoals >= 0;
                entry[0] = home;
                entry[1] = played;
                entry[2] = (home ? game.away : game.home) - 1;
                entry[3] = played ? (home ? game.homeGoals : game.awayGoals) : 0;
                entry[4] = played ? (home ? game.awayGoals : game.homeGoals) : 0;
            }
            for (const int value : entry)
                putInt(out, value);
        }
    return out;
}

enum Field { home, played, opponent, goals, goalsAgainst };

// `bytes`, a file of n teams named as FileOf names them, with field `field`
// of team `team`'s entry of matchday `day` set to `value`.
QByteArray WithField(QByteArray bytes, int n, int day, int team, Field field, qint32 value) {
    const qsizetype entry = 28 + 7 * n + ((day - 1) * n + team - 1) * 20;
    qToLittleEndian(value, bytes.data() + entry + field * 4);
    return bytes;
}

// Four teams over two matchdays, every game played but 2-3.
const std::vector<std::vector<Game>> fourTeams = {{{1, 2, 2, 1}, {3, 4, 0, 0}},
                                                  {{4, 1, 1, 3}, {2, 3, -1, -1}}};
// Five teams over two matchdays: team 1 rests on matchday 2, its entry
// naming team 4 (n - t - 1 = 3).
const std::vector<std::vector<Game>> fiveTeams = {{{1, 2, 1, 0}, {3, 4, 2, 2}},
                                                  {{5, 2, 0, 1}, {4, 3, 3, 1}}};

class Footistik : public ConvertTest {
protected:
    void SetUp() override {
        ConvertTest::SetUp();
        convert_->SetSettingsKey("Test/Key");
        plugin::TPluginParameters(plugin::Description(), "Test/Key")
            .SetParameter(1, Out().toStdString());
    }
    QString Out() const { return folder_.filePath(QStringLiteral("out")); }
    QString League() const { return folder_.filePath(QStringLiteral("league.ftk")); }
    void ImportBytes(const QByteArray& bytes) {
        convert_->ImportFolder(std::string(), DataFolderText(),
                               folder_.write(QStringLiteral("league.ftk"), bytes).toStdString());
    }
    QStringList Leagues() const { return QDir(DataFolder()).entryList({QStringLiteral("*.chp")}); }
    // Imports `bytes`, answering the boxes, and answers the league's facts,
    // the league removed.
    QStringList ImportedFacts(const QByteArray& bytes) {
        ImportBytes(bytes);
        if (Leagues().size() != 1)
            return {QStringLiteral("leagues: ") + Leagues().join(u' ')};
        const QString file = DataFolder() + u'/' + Leagues().front();
        const QStringList facts = HeldFacts(data(), file);
        QFile::remove(file);
        return facts;
    }
    // The program folder holding `table` as its "footistik.ini".
    void UseTable(const QByteArray& table) {
        const QString programFolder = folder_.filePath(QStringLiteral("program"));
        ASSERT_TRUE(QDir().mkpath(programFolder));
        folder_.write(QStringLiteral("program/footistik.ini"), table);
        platform::setProgramFolder(programFolder);
    }
    static QByteArray ShippedTable() {
        return testsupport::readFile(testsupport::programDir() + QStringLiteral("/footistik.ini"));
    }
    // France, Ligue 1 2003/04 of 4 teams, two matchdays played but for one game.
    QString WriteFrenchLeague() {
        const QString league = DataFolder() + QStringLiteral("/orig.chp");
        TLeagueFileWriter& w = *writer_;
        EXPECT_TRUE(w.Create("France", "Ligue 1", 2003, 2004, 4, 6, league));
        for (int t = 1; t <= 4; ++t)
            w.SetTeamName(t, "Club " + std::to_string(t));
        const int pairs[2][4] = {{1, 2, 3, 4}, {4, 1, 2, 3}};
        for (int day = 1; day <= 2; ++day)
            for (int game = 1; game <= 2; ++game)
                w.SetCalendarMatch(day, game, pairs[day - 1][2 * game - 2],
                                   pairs[day - 1][2 * game - 1]);
        w.SetFixtures(1, 1, 3, 0);
        w.SetFixtures(1, 2, 1, 1);
        w.SetFixtures(2, 1, 0, 2);
        w.SetFixtures(2, 2, 255, 255);
        EXPECT_TRUE(w.Save());
        return league;
    }
};

TEST(FootistikNames, LettersOfTheCodesAndYear) {
    EXPECT_EQ(footistik::TLeagueConvert::ExportFileName(0, 0, 2003), QStringLiteral("Chafjm.ftk"));
    EXPECT_EQ(footistik::TLeagueConvert::ExportFileName(4, 1, 2015), QStringLiteral("Chegko.ftk"));
}

TEST_F(Footistik, ReadsTeamsGamesAndRestingTeams) {
    for (const int n : {20, 19}) {
        answers_.log.clear();
        ImportBytes(File(n));
        EXPECT_EQ(answers_.log, QStringList{created});
        ASSERT_EQ(Leagues().size(), 1);
        const QString file = DataFolder() + u'/' + Leagues().front();
        const QStringList facts = HeldFacts(data(), file);
        EXPECT_EQ(facts[0], QStringLiteral("France|Ligue 1|2003/2004"));
        EXPECT_TRUE(facts[1].startsWith(
            QStringLiteral("teams %1 games %2 days 38 last 1").arg(n).arg(n / 2)))
            << facts[1].toStdString();
        EXPECT_TRUE(facts[2].startsWith(QStringLiteral("first 1"))) << facts[2].toStdString();
        // Each game once, from its home team's entry; the resting team none.
        EXPECT_EQ(facts.filter(QStringLiteral("1.1 1-2 ")).size(), 1);
        EXPECT_EQ(
            facts.filter(QRegularExpression(QStringLiteral("^1\\.\\d+ \\d+-\\d+ .* 2:1$"))).size(),
            n / 2)
            << facts.join(u'\n').toStdString();
        QFile::remove(file);
    }
}

TEST_F(Footistik, RejectsDamagedFilesAndWritesNothing) {
    const std::pair<QByteArray, QString> cases[] = {
        {File(4, "FTKV1.0"), NotAFileOf(League(), program)},
        {File(4).left(60), EndsEarly(League())},
        // A name cut by a zero: the entries do not end the file in whole
        // matchdays.
        {File(4).replace("Team 1", QByteArray("Team\0"
                                              "1",
                                              6)),
         NotAFileOf(League(), program)},
    };
    for (const auto& [bytes, cause] : cases) {
        answers_.log.clear();
        ImportBytes(bytes);
        EXPECT_EQ(answers_.log, QStringList{ImportError(cause)});
        EXPECT_TRUE(Leagues().isEmpty());
    }
}

TEST_F(Footistik, NamesTheGamesAndResultsItCannotPlace) {
    // File(4) and a second matchday of the same games, 2-1 each, the head
    // counting `days` matchdays.
    const auto twoDays = [](int days) {
        QByteArray bytes = File(4);
        bytes += bytes.right(4 * 20);
        qToLittleEndian(qint32(days), bytes.data() + 24);
        return bytes;
    };
    struct Case {
        QByteArray bytes;
        int games, results;
    };
    const Case cases[] = {
        {twoDays(2), 0, 0},
        // A head counting one matchday: the second's two games and results
        // are left out.
        {twoDays(1), 2, 2},
    };
    for (const Case& c : cases) {
        answers_.log.clear();
        ImportBytes(c.bytes);
        EXPECT_EQ(answers_.log, QStringList{CreatedWithSkipped(League(), c.games, c.results)});
        ASSERT_EQ(Leagues().size(), 1);
        QFile::remove(DataFolder() + u'/' + Leagues().front());
    }
}

// Two teams the entries pair with each other whose entries do not tell
// their game leave it out, counted and named with the teams and why. Each
// case leaves out game 1-2 of File(4): its matchday is incomplete, so that
// the result of 3-4, read, is not shown, which the user is asked about first.
TEST_F(Footistik, NamesTheGamesItsEntriesDoNotTell) {
    const QString heading =
        QStringLiteral(
            "\nGames left out, as their file tells who plays whom in ways that contradict one "
            "another:\nMatchday 1 of the file %1: ")
            .arg(League());
    const QString untold =
        QStringLiteral("Team 1 and Team 2 play each other, but the %1; their game was left out.");
    struct Case {
        const char* what;
        QByteArray bytes;
        QString line;
    };
    const Case cases[] = {
        {"both at home", WithField(File(4), 4, 1, 2, home, 1),
         untold.arg("entry of each gives its own team at home")},
        {"both away", WithField(File(4), 4, 1, 1, home, 0),
         untold.arg("entry of each gives its own team away")},
        // Team 1's entry names no team; team 2's has a home field the file
        // never writes, against team 1's at home.
        {"both damaged", WithField(WithField(File(4), 4, 1, 1, opponent, 40), 4, 1, 2, home, 3),
         untold.arg("entries of both are damaged")},
        // Both name team 3, which plays team 4: the two are paired, as a
        // calendar of four teams has no team without game.
        {"neither naming the other",
         WithField(WithField(File(4), 4, 1, 1, opponent, 2), 4, 1, 2, opponent, 2),
         QStringLiteral("the entries of these teams contradict one another on who plays whom "
                        "(Team 1 names Team 3, Team 2 names Team 3); their games were left out.")},
    };
    answers_.answerYes = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        answers_.log.clear();
        const QStringList facts = ImportedFacts(c.bytes);
        ASSERT_EQ(answers_.log.size(), 2) << answers_.log.join(u'\n').toStdString();
        EXPECT_TRUE(answers_.log.front().startsWith(
            QStringLiteral("Matchday 1 of the file %1 would be incomplete").arg(League())));
        EXPECT_EQ(answers_.log.back(), CreatedWithSkipped(League(), 1, 1, 1, 1) + heading + c.line);
        EXPECT_TRUE(facts.filter(QRegularExpression("^1\\.\\d 1-2 ")).isEmpty())
            << facts.join(u'\n').toStdString();
    }
}

// A game stands in the entries of both its teams: where one is damaged,
// the other tells the game, named in the box, and the league is the one the
// undamaged file gives.
TEST_F(Footistik, ReadsAGameFromTheOtherEntryWhereOneIsDamaged) {
    const QByteArray four = FileOf(4, fourTeams), five = FileOf(5, fiveTeams);
    struct Case {
        const char* what;
        QByteArray whole, damaged;
        int day, game;
        int damagedTeam, home, away, readFrom;
    };
    const Case cases[] = {
        {"an opponent past the teams", four, WithField(four, 4, 1, 3, opponent, 40), 1, 2, 3, 3, 4,
         4},
        {"an opponent that plays another game", four, WithField(four, 4, 1, 3, opponent, 0), 1, 2,
         3, 3, 4, 4},
        {"the away team's entry at home", four, WithField(four, 4, 1, 4, home, 2), 1, 2, 4, 3, 4,
         3},
        {"a played field neither 0 nor 1", four, WithField(four, 4, 2, 3, played, 0x100), 2, 2, 3,
         2, 3, 2},
        {"goals past the limit", four, WithField(four, 4, 2, 1, goals, 131), 2, 1, 1, 4, 1, 4},
        {"the team the resting team's entry names", five, WithField(five, 5, 2, 4, opponent, 40), 2,
         2, 4, 4, 3, 3},
        // The resting team's entry names team 4 back, as the format writes it:
        // no game of theirs.
        {"an opponent turned into the resting team", five, WithField(five, 5, 2, 4, opponent, 0), 2,
         2, 4, 4, 3, 3},
        // The resting team's entry names the team whose entry tells the game.
        {"the opponent of the team the resting team's entry names", five,
         WithField(five, 5, 2, 3, opponent, 40), 2, 2, 3, 4, 3, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        answers_.log.clear();
        const QStringList whole = ImportedFacts(c.whole);
        ASSERT_EQ(answers_.log, QStringList{created});
        answers_.log.clear();
        EXPECT_EQ(ImportedFacts(c.damaged), whole);
        const auto team = [](int t) { return QStringLiteral("Team %1").arg(t); };
        EXPECT_EQ(answers_.log,
                  QStringList{created +
                              QStringLiteral("\nTaken as the league's own rule proves them:\n"
                                             "Matchday %1, game %2 of the file %3: the entry of "
                                             "%4 is damaged; %5 against %6 was read from the "
                                             "entry of %7.")
                                  .arg(c.day)
                                  .arg(c.game)
                                  .arg(League(), team(c.damagedTeam), team(c.home), team(c.away),
                                       team(c.readFrom))});
    }
}

// Where the entries pair teams two ways, each taking as many entries as
// damaged, no game of those teams is held: their games are left out, counted,
// and the box names the team each of their entries names.
TEST_F(Footistik, LeavesOutTheGamesItsEntriesPairTwoWaysNamingThem) {
    // Matchday 2 unplayed: its away teams' entries are written as a resting
    // team's are, but for the team they name.
    const std::vector<std::vector<Game>> unplayed = {fiveTeams.front(),
                                                     {{5, 2, -1, -1}, {4, 3, -1, -1}}};
    const QByteArray five = FileOf(5, fiveTeams), firstDay = FileOf(4, {fourTeams.front()});
    // Team 3's entry of the game 3-4, 0:0, turned into that of 1-3, 2:1.
    QByteArray intoEachOther = WithField(firstDay, 4, 1, 1, opponent, 2);
    for (const auto& [field, value] : {std::pair(home, 0), std::pair(opponent, 0),
                                       std::pair(goals, 1), std::pair(goalsAgainst, 2)})
        intoEachOther = WithField(intoEachOther, 4, 1, 3, field, value);
    struct Case {
        const char* what;
        QByteArray bytes;
        int day, games, results, hidden;
        const char* claims;
        // The game the original lacks, or the one left out, as HeldFacts
        // begins it.
        const char* notHeld;
    };
    const Case cases[] = {
        {"an unplayed game's entry turned to name the resting team, which names it back",
         WithField(FileOf(5, unplayed), 5, 2, 4, opponent, 0), 2, 1, 0, 0,
         "Team 1 names Team 4, Team 3 names Team 4, Team 4 names Team 1", "^2\\.\\d 4-1 "},
        {"two entries damaged into each other, those of their opponents naming them", intoEachOther,
         1, 2, 2, 0,
         "Team 1 names Team 3, Team 2 names Team 1, Team 3 names Team 1, Team 4 names Team 3",
         "^1\\.\\d 1-3 "},
        // Team 4's entry alone names team 3, whose entry names no team; but
        // team 1's entry, given as played, names team 4 too.
        {"a claimant another entry claims",
         WithField(WithField(five, 5, 2, 3, opponent, 40), 5, 2, 1, played, 1), 2, 1, 1, 1,
         "Team 1 names Team 4, Team 3 names no team of the league, Team 4 names Team 3",
         "^2\\.\\d 4-3 "},
        // File(5) whose resting team 5 names team 1 and is given as played:
        // its entry claims the game of team 1, which team 2's entry tells.
        {"a resting team's entry claiming a game",
         WithField(WithField(File(5), 5, 1, 5, played, 1), 5, 1, 5, opponent, 0), 1, 1, 1, 1,
         "Team 1 names Team 2, Team 2 names Team 1, Team 5 names Team 1", "^1\\.\\d 1-2 "},
    };
    answers_.answerYes = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        answers_.log.clear();
        const QStringList facts = ImportedFacts(c.bytes);
        ASSERT_FALSE(answers_.log.isEmpty());
        EXPECT_EQ(answers_.log.back(),
                  CreatedWithSkipped(League(), c.games, c.results, c.hidden, c.day) +
                      QStringLiteral("\nGames left out, as their file tells who plays whom in "
                                     "ways that contradict one another:\nMatchday %1 of the file "
                                     "%2: the entries of these teams contradict one another on "
                                     "who plays whom (%3); their games were left out.")
                          .arg(c.day)
                          .arg(League(), QString::fromUtf8(c.claims)));
        EXPECT_TRUE(facts.filter(QRegularExpression(QString::fromUtf8(c.notHeld))).isEmpty())
            << facts.join(u'\n').toStdString();
    }
}

// A double round robin of five teams, the first five matchdays played and
// the rest not: on each, the team paired with none of the circle's rounds
// rests.
std::vector<std::vector<Game>> FiveTeamSeason() {
    std::vector<std::vector<Game>> season;
    for (int round = 0; round < 10; ++round) {
        // The circle of teams 1..5, turned by the round; its first team rests.
        const auto at = [round](int place) { return (place + round) % 5 + 1; };
        const bool played = round < 5, swapped = round >= 5;
        std::vector<Game> day;
        for (const auto& [first, second] : {std::pair(1, 4), std::pair(2, 3)}) {
            const int home = swapped ? at(second) : at(first);
            const int away = swapped ? at(first) : at(second);
            day.push_back({home, away, played ? (round + first) % 4 : -1, played ? round % 3 : -1});
        }
        season.push_back(day);
    }
    return season;
}

// One bit flipped in the entry of a matchday's resting team, of five and of
// seven teams, whichever team rests: the games of the others, whose two
// entries name each other with one score, are all read as the sound entries
// give them, nothing contradicted nor left out.
TEST(FootistikMatchday, OneBitFlippedInARestingTeamsEntryCostsNoGame) {
    using footistik::Entry;
    using footistik::MatchdayReading;
    using footistik::ReadGame;
    for (const int n : {5, 7})
        for (int rests = 1; rests <= n; ++rests) {
            // The other teams paired in turn, played 2:1, to play, played 1:1;
            // a game to play whose away team's entry would be written as a
            // resting team's (its teams adding up to n), which a flip
            // elsewhere could pair two ways, played 1:1 instead.
            std::vector<Entry> day(std::size_t(n), Entry{0, 0, n - rests - 1, 0, 0});
            std::vector<int> others;
            for (int team = 1; team <= n; ++team)
                if (team != rests)
                    others.push_back(team);
            for (std::size_t g = 0; g < others.size() / 2; ++g) {
                const int homeTeam = others[2 * g], awayTeam = others[2 * g + 1];
                const int isPlayed = g != 1 || homeTeam + awayTeam == n;
                const int homeGoals = g == 0 ? 2 : isPlayed, awayGoals = isPlayed;
                day[std::size_t(homeTeam - 1)] = {1, isPlayed, awayTeam - 1, homeGoals, awayGoals};
                day[std::size_t(awayTeam - 1)] = {0, isPlayed, homeTeam - 1, awayGoals, homeGoals};
            }
            const MatchdayReading sound = footistik::ReadMatchday(day);
            ASSERT_EQ(std::count_if(sound.games.begin(), sound.games.end(),
                                    [](const ReadGame& game) { return game.home != 0; }),
                      n / 2);
            int costing = 0;
            std::string first;
            for (int part = 0; part < 5; ++part)
                for (int bit = 0; bit < 32; ++bit) {
                    std::vector<Entry> flipped = day;
                    Entry& entry = flipped[std::size_t(rests - 1)];
                    qint32* const fields[] = {&entry.home, &entry.played, &entry.opponent,
                                              &entry.goals, &entry.goalsAgainst};
                    *fields[part] = qint32(quint32(*fields[part]) ^ (1u << bit));
                    const MatchdayReading read = footistik::ReadMatchday(flipped);
                    bool same = read.contradictions.empty() && read.untold.empty() &&
                                read.games.size() == sound.games.size();
                    for (std::size_t g = 0; same && g < read.games.size(); ++g) {
                        const ReadGame& a = read.games[g];
                        const ReadGame& b = sound.games[g];
                        same = a.home == b.home && a.away == b.away && a.score == b.score &&
                               a.goals == b.goals;
                    }
                    if (!same && costing++ == 0)
                        first = "field " + std::to_string(part) + ", bit " + std::to_string(bit);
                }
            EXPECT_EQ(costing, 0) << n << " teams, team " << rests << " resting: " << costing
                                  << " of 160 flips cost a game, the first " << first;
        }
}

// A team without game whose entry claims a game against a team of another
// game contradicts that game, which two entries damaged alike must not make
// good: the resting team's entry turned into X's game seen from the other
// side, X's entry turned to name it, leave out X's game with Y, whose entry
// still names X, and hold no game of the three, named; on every matchday,
// played or not, whichever team of either game is X (but where the file is
// sound, or one bit flipped in Y's entry, as a resting team's, makes it).
TEST_F(Footistik, LeavesOutAGameTheEntryOfATeamWithoutGameContradicts) {
    const std::vector<std::vector<Game>> season = FiveTeamSeason();
    const QByteArray whole = FileOf(5, season);
    answers_.log.clear();
    ASSERT_EQ(ImportedFacts(whole).filter(QRegularExpression("^\\d+\\.\\d ")).size(), 20);
    ASSERT_EQ(answers_.log, QStringList{created});
    answers_.answerYes = true;
    const auto team = [](int t) { return QStringLiteral("Team %1").arg(t); };
    for (int day = 1; day <= int(season.size()); ++day) {
        const std::vector<Game>& games = season[std::size_t(day - 1)];
        int rests = 15;
        for (const Game& game : games)
            rests -= game.home + game.away;
        for (std::size_t g = 0; g < games.size(); ++g)
            for (const bool xAtHome : {true, false}) {
                const Game& game = games[g];
                const Game& other = games[1 - g];
                const int x = xAtHome ? game.home : game.away;
                const int y = xAtHome ? game.away : game.home;
                const bool isPlayed = game.homeGoals >= 0;
                // Y's entry, away and not played, naming X as a resting
                // team's names the team n - Y: the file is then as sound as
                // the export of the calendar it tells, which no reading can
                // tell from it (matchday 10, twice).
                if (!isPlayed && xAtHome && x == 5 - y)
                    continue;
                SCOPED_TRACE(QStringLiteral("matchday %1, %2 plays %3, %4 rests")
                                 .arg(day)
                                 .arg(x)
                                 .arg(y)
                                 .arg(rests)
                                 .toStdString());
                // X's entry as the file holds it, mirrored into the resting
                // team's.
                const int xGoals = isPlayed ? (xAtHome ? game.homeGoals : game.awayGoals) : 0;
                const int yGoals = isPlayed ? (xAtHome ? game.awayGoals : game.homeGoals) : 0;
                QByteArray bytes = WithField(whole, 5, day, x, opponent, rests - 1);
                for (const auto& [field, value] :
                     {std::pair(home, int(!xAtHome)), std::pair(played, int(isPlayed)),
                      std::pair(opponent, x - 1), std::pair(goals, yGoals),
                      std::pair(goalsAgainst, xGoals)})
                    bytes = WithField(bytes, 5, day, rests, field, value);
                answers_.log.clear();
                const QStringList facts = ImportedFacts(bytes);
                const QString ofDay = QStringLiteral("^%1\\.\\d ").arg(day);
                // Y's entry a resting team's with one bit flipped, the game
                // of X and the resting team told by two entries neither
                // written as a resting team's: the file is that calendar with
                // one flip in Y's entry, which no reading can tell from it,
                // and the game is held.
                const auto bits = [](int a, int b) { return std::popcount(quint32(a ^ b)); };
                const int yFlips = bits(!xAtHome, 0) + bits(isPlayed, 0) + bits(x - 1, 5 - y - 1) +
                                   bits(yGoals, 0) + bits(xGoals, 0);
                const auto restingForm = [&](int t, bool atHome, int against) {
                    return !atHome && !isPlayed && against == 5 - t;
                };
                if (yFlips == 1 && !restingForm(x, xAtHome, rests) &&
                    !restingForm(rests, !xAtHome, x)) {
                    EXPECT_EQ(answers_.log.value(answers_.log.size() - 1), created);
                    const int home = xAtHome ? x : rests, away = xAtHome ? rests : x;
                    EXPECT_EQ(facts
                                  .filter(QRegularExpression(
                                      ofDay + QStringLiteral("%1-%2 ").arg(home).arg(away)))
                                  .size(),
                              1)
                        << facts.join(u'\n').toStdString();
                    continue;
                }
                std::array<int, 3> contradicted{x, y, rests};
                std::sort(contradicted.begin(), contradicted.end());
                QStringList claims;
                for (const int t : contradicted)
                    claims << team(t) + QStringLiteral(" names ") + team(t == x ? rests : x);
                // The other game's result, and those of the matchdays
                // played after, are not shown.
                const int hidden = isPlayed ? 1 + 2 * (5 - day) : 0;
                ASSERT_FALSE(answers_.log.isEmpty());
                EXPECT_EQ(answers_.log.back(),
                          CreatedWithSkipped(League(), 1, int(isPlayed), hidden, day) +
                              QStringLiteral("\nGames left out, as their file tells who plays "
                                             "whom in ways that contradict one another:\n"
                                             "Matchday %1 of the file %2: the entries of these "
                                             "teams contradict one another on who plays whom "
                                             "(%3); their games were left out.")
                                  .arg(day)
                                  .arg(League(), claims.join(QStringLiteral(", "))));
                EXPECT_TRUE(
                    facts.filter(QRegularExpression(ofDay + QStringLiteral("(%1-|\\d-%1 )").arg(x)))
                        .isEmpty())
                    << facts.join(u'\n').toStdString();
                EXPECT_EQ(facts
                              .filter(QRegularExpression(
                                  ofDay + QStringLiteral("%1-%2 ").arg(other.home).arg(other.away)))
                              .size(),
                          1)
                    << facts.join(u'\n').toStdString();
            }
    }
}

// Entries that tell a game's score two ways, or played and not, keep the
// game without its result, counted and named; goals that read in neither
// entry too. Whether a game its entries give as played and not holds a
// result is not known: the box counts it as one that may be left out.
TEST_F(Footistik, KeepsAGameWhoseEntriesTellItsScoreTwoWaysWithoutResult) {
    const QByteArray four = FileOf(4, fourTeams);
    const QString file = League();
    const QString keptHeading = QStringLiteral(
        "\nGames kept without their results, as their file tells them two ways or not at all:");
    const QString line = QStringLiteral("\nMatchday %1, game %2 of the file %3: the score of %4 "
                                        "against %5 ");
    const QString twoScores = line.arg(1).arg(1).arg(file, "Team 1", "Team 2") +
                              QStringLiteral("reads 2:1 in the entry of Team 1 and 2:3 in that of "
                                             "Team 2; the game is kept without a result.");
    const QString playedAndNot =
        line.arg(1).arg(2).arg(file, "Team 3", "Team 4") +
        QStringLiteral("reads 0:0 in the entry of Team 3, while the entry of Team 4 gives the "
                       "game as not played; the game is kept without a result.");
    struct Case {
        const char* what;
        QByteArray bytes;
        // The results known to be left out, and those that may be.
        int results, unknown;
        QStringList lines;
        // The games kept without result, as HeldFacts begins them.
        QStringList kept;
    };
    const Case cases[] = {
        {"two scores",
         WithField(four, 4, 1, 2, goals, 3),
         1,
         0,
         {twoScores},
         {QStringLiteral("1.1 1-2 ")}},
        {"played and not",
         WithField(four, 4, 1, 4, played, 0),
         0,
         1,
         {playedAndNot},
         {QStringLiteral("1.2 3-4 ")}},
        {"two scores, and played and not",
         WithField(WithField(four, 4, 1, 2, goals, 3), 4, 1, 4, played, 0),
         1,
         1,
         {twoScores, playedAndNot},
         {QStringLiteral("1.1 1-2 "), QStringLiteral("1.2 3-4 ")}},
        // Team 1's entry, away at team 3, is written as a resting team's: the
        // two teams still play, as a calendar of four teams has no team
        // without game. The file holds no result there: the box may not
        // count one as left out.
        {"played and not, the away entry that of a resting team",
         WithField(FileOf(4, {{{3, 1, -1, -1}, {2, 4, -1, -1}}}), 4, 1, 3, played, 1),
         0,
         1,
         {line.arg(1).arg(1).arg(file, "Team 3", "Team 1") +
          QStringLiteral("reads 0:0 in the entry of Team 3, while the entry of Team 1 gives the "
                         "game as not played; the game is kept without a result.")},
         {QStringLiteral("1.1 3-1 ")}},
        {"goals past the limit in both entries",
         File(4, "FTKV1.0 ", 130),
         2,
         0,
         {line.arg(1).arg(1).arg(file, "Team 1", "Team 2") +
              QStringLiteral("reads in neither team's entry; the game is kept without a result."),
          line.arg(1).arg(2).arg(file, "Team 3", "Team 4") +
              QStringLiteral("reads in neither team's entry; the game is kept without a result.")},
         {QStringLiteral("1.1 1-2 "), QStringLiteral("1.2 3-4 ")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        answers_.log.clear();
        const QStringList facts = ImportedFacts(c.bytes);
        EXPECT_EQ(answers_.log,
                  QStringList{CreatedWithResultsUnknown(file, 0, c.results, c.unknown) +
                              keptHeading + c.lines.join("")});
        for (const QString& game : c.kept) {
            ASSERT_EQ(facts.filter(game).size(), 1) << game.toStdString();
            EXPECT_TRUE(facts.filter(game).front().endsWith(QStringLiteral(" -1:-1")))
                << facts.filter(game).front().toStdString();
        }
    }
}

TEST_F(Footistik, ACutFileIsRefusedAsDamaged) {
    const QString file = folder_.write(QStringLiteral("league.ftk"), File(20));
    for (const auto& [percent, boxes] : ImportEachCut(file, file))
        EXPECT_EQ(boxes, QStringList{ImportError(EndsEarly(file))}) << percent;
}

TEST_F(Footistik, RefusesAFileLargerThanTheFormatHolds) {
    const QString file = folder_.write(QStringLiteral("big.ftk"), "FTKV1.0 ");
    const QString refused = Enlarged(file, qint64(4) << 20, program);
    convert_->ImportFolder(std::string(), DataFolderText(), file.toStdString());
    EXPECT_EQ(answers_.log, QStringList{ImportError(refused)});
    EXPECT_TRUE(Leagues().isEmpty());
}

TEST_F(Footistik, RefusesADeviceOrAFifoUnread) {
    ExpectNonRegularFilesRefused(QStringLiteral("ligue.ftk"));
}

TEST_F(Footistik, RefusesLinksLeadingNowhereNamingThem) {
    ExpectLinksLeadingNowhereRefused(QStringLiteral("ligue.ftk"));
}

TEST_F(Footistik, ExportsThePlayedMatchdaysAndReadsThemBack) {
    const QString league = WriteFrenchLeague();
    convert_->ExportFile(std::string(), DataFolderText(), league.toStdString());
    EXPECT_EQ(answers_.log, QStringList{ExportedBox(Out() + QStringLiteral("/Chafjm.ftk"))});
    const QByteArray bytes = testsupport::readFile(Out() + QStringLiteral("/Chafjm.ftk"));
    // Header, four names, two matchdays of four entries.
    EXPECT_EQ(bytes.size(), 8 + 5 * 4 + 4 * 7 + 2 * 4 * 20);

    answers_.log.clear();
    convert_->ImportFolder(std::string(), DataFolderText(),
                           (Out() + QStringLiteral("/Chafjm.ftk")).toStdString());
    EXPECT_EQ(answers_.log, QStringList{created});
    QStringList leagues = Leagues();
    leagues.removeAll(QStringLiteral("orig.chp"));
    ASSERT_EQ(leagues.size(), 1);
    const QStringList facts = HeldFacts(data(), DataFolder() + u'/' + leagues.front());
    for (const char* game : {"1.1 1-2 ", "1.2 3-4 ", "2.1 4-1 ", "2.2 2-3 "})
        EXPECT_EQ(facts.filter(QString::fromLatin1(game)).size(), 1) << game;
    EXPECT_TRUE(facts.filter(QStringLiteral("1.1 1-2 ")).front().endsWith(QStringLiteral(" 3:0")));
    EXPECT_TRUE(facts.filter(QStringLiteral("2.1 4-1 ")).front().endsWith(QStringLiteral(" 0:2")));
    EXPECT_TRUE(
        facts.filter(QStringLiteral("2.2 2-3 ")).front().endsWith(QStringLiteral(" -1:-1")));
}

TEST_F(Footistik, BringsBackALeagueWhoseFileIsNamedInAnyScript) {
    ExpectRoundTripsInEveryScript(WriteFrenchLeague(), QStringLiteral("ftk"));
}

TEST_F(Footistik, WithoutAFolderOfItsOwnTheExportGoesToTheDataFolder) {
    // An empty folder, and the program folder the options page stores when
    // it shows the default.
    EXPECT_EQ(ExportsBesideTheDataFolder(WriteFrenchLeague(), QStringLiteral("Chafjm.ftk"),
                                         {QString(), testsupport::programDir()}),
              QStringList());
    EXPECT_EQ(answers_.log,
              QStringList(2, ExportedBox(DataFolder() + QStringLiteral("/Chafjm.ftk"))));
}

// A file names its country only by a code of the table: a country the
// table lacks, near as it may be to one it holds, is named with the table.
TEST_F(Footistik, RefusesACountryTheTableDoesNotKnowNamingItAndTheTable) {
    const QString table = testsupport::programDir() + QStringLiteral("/footistik.ini");
    for (const auto& [country, shown] :
         {std::pair("Testland", "Testland"), std::pair("Gr\350ce", "Grèce"), // Windows-1252
          std::pair("Spain", "Spain"), std::pair("Espagne ", "Espagne ")}) {
        SCOPED_TRACE(shown);
        answers_.log.clear();
        const QString league =
            WriteSmallLeague(QString::number(qHash(QByteArray(country))), true, true, country);
        convert_->ExportFile(std::string(), DataFolderText(), league.toStdString());
        EXPECT_EQ(
            answers_.log,
            QStringList{exportError + QStringLiteral("\nThe country \"%1\" is not in the "
                                                     "table %2, where Footistik finds the "
                                                     "code by which its files name a country.")
                                          .arg(QString::fromUtf8(shown), table)});
        EXPECT_FALSE(QDir(Out()).exists() && !QDir(Out()).isEmpty());
    }
}

// The code table's league name keeps what a league holds, and is named: a
// byte no UTF-8 and Windows-1252 leaves undefined by its code.
TEST_F(Footistik, TheLeagueNameKeepsWhatALeagueHoldsAndIsNamed) {
    QByteArray table = ShippedTable();
    ASSERT_TRUE(table.contains("0=Ligue 1"));
    table.replace("0=Ligue 1", "0=Ligue\x81 1");
    UseTable(table);
    EXPECT_EQ(ImportedFacts(File(4)).value(0), QStringLiteral("France|Ligue 1|2003/2004"));
    EXPECT_EQ(answers_.log,
              QStringList{created + u'\n' +
                          ChangedTexts({QStringLiteral("League: \"Ligue\\x81 1\" stored as "
                                                       "\"Ligue 1\" (left out: \\x81)")})});
}

// The table is UTF-8, as the plug-ins' INI files are: a country added in
// UTF-8 is found by the export and stored as typed by the import.
TEST_F(Footistik, ReadsItsTableAsUtf8) {
    QByteArray table = ShippedTable();
    table.replace("[League]", "10=Gr\xC3\xA8"
                              "ce\n[League]");
    UseTable(table);
    const QString league = WriteSmallLeague(QStringLiteral("grece"), true, true, "Gr\350ce");
    convert_->ExportFile(std::string(), DataFolderText(), league.toStdString());
    const QString exported = Out() + QStringLiteral("/Chkfks.ftk");
    EXPECT_EQ(answers_.log, QStringList{ExportedBox(exported)});
    ASSERT_TRUE(QFile::remove(league));
    answers_.log.clear();
    EXPECT_EQ(ImportedFacts(testsupport::readFile(exported)).value(0),
              QStringLiteral("Grèce|Ligue 1|2019/2020"));
    EXPECT_EQ(answers_.log, QStringList{created});
}

// Every import makes a league of its own: an older one of the same season,
// results, scorers and crowds the user gave it, stays as it was.
TEST_F(Footistik, ANewImportLeavesAnOlderLeagueOfTheSameSeasonAsItWas) {
    ExpectANewLeagueBesideAnOlderCopy(folder_.write(QStringLiteral("league.ftk"), File(4)));
}

} // namespace
} // namespace plugintest
