#include "ConvertTestSupport.h"
#include "KilledReplacement.h"
#include "LeagueManagerRecords.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <optional>
#include <set>
#include <tuple>

namespace plugintest {
namespace {

const QString created = QStringLiteral("League successfully created");

class RoundTrip : public ConvertTest {
protected:
    QString ExportAndImport(const QString& league, const QString& lgeName) {
        const QString out = folder_.filePath(QStringLiteral("out"));
        convert_->ExportFile(out.toStdString(), DataFolderText(), league.toStdString());
        const QString other = folder_.filePath(QStringLiteral("other"));
        QDir().mkpath(other);
        convert_->ImportFolder(std::string(), other.toStdString(),
                               (out + u'/' + lgeName).toStdString());
        return other;
    }
};

TEST_F(RoundTrip, BringsBackARealSeason) {
    const QString league = WriteRealSeason(QStringLiteral("es2015"));
    const QString other = ExportAndImport(league, QStringLiteral("es2015.lge"));
    EXPECT_EQ(answers_.log.last(), created);
    QStringList original = HeldFacts(data(), league);
    QStringList imported = HeldFacts(data(), other + QStringLiteral("/es2015.chp"));
    // The format holds zone 1 only, and no favourite team.
    original[1].replace(QStringLiteral("favourite 7"), QStringLiteral("favourite 0"));
    original[2] = original[2].section(u' ', 0, 3) + u' ' + original[2].section(u' ', 6);
    imported[2] = imported[2].section(u' ', 0, 3) + u' ' + imported[2].section(u' ', 6);
    EXPECT_EQ(imported, original);
}

// A real season with its events, exported, its first game's home goals made
// 82, imported as a new league and over the older copy it came from: the
// import leaves that result out and the game's events with it, so that every
// scorer the league keeps is one of a game with a result, as many as the
// season text's other games have but their own goals, which are not in the
// format (the older copy keeps none of its own), and the game keeps no card,
// line-up or referee of the older copy.
TEST_F(RoundTrip, AResultLeftOutTakesItsGamesEventsWithIt) {
    const SeasonTextGame first = FullSeasonFirstGame();
    const SeasonTextCounts season = FullSeasonTextCounts();
    const int firstGoals = first.homeGoals + first.awayGoals;

    const QString league = WriteFullSeason(QStringLiteral("primer"));
    const QString out = folder_.filePath(QStringLiteral("out"));
    convert_->ExportFile(out.toStdString(), DataFolderText(), league.toStdString());
    const QString lge = out + QStringLiteral("/primer.lge");
    QList<QByteArray> lines = testsupport::readFile(lge).split('\n');
    // The first game's score: after the title, the teams and their files,
    // the league's counts, the first matchday's date, the game's two flags
    // and its teams.
    const qsizetype score = 3 + lines.value(2).trimmed().toInt() + 15;
    ASSERT_EQ(lines.value(score).trimmed(), QByteArray::number(first.homeGoals));
    ASSERT_EQ(lines.value(score + 1).trimmed(), QByteArray::number(first.awayGoals));
    lines[score] = "82\r";
    folder_.write(QStringLiteral("out/primer.lge"), lines.join('\n'));
    {
        // The older copy holds the game's card, line-ups and referee.
        plugin::TOpenedLeague original(data());
        data().SetDataFile(league.toStdString(), original.handle);
        ASSERT_NE(data().GetRefereeMatch(original.handle, 1, 1), 0);
        ASSERT_NE(data().GetCardName(original.handle, 1, 1, 1, 1), 0);
        ASSERT_NE(data().GetFullPlayer(original.handle, 1, 1, 2, 1), 0);
    }
    QFile older(league);
    ASSERT_TRUE(older.open(QIODevice::ReadWrite) &&
                older.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                  QFileDevice::FileModificationTime));
    older.close();

    const QString other = folder_.filePath(QStringLiteral("other"));
    QDir().mkpath(other);
    const int expectedScorers = season.goals - season.ownGoals - (firstGoals - first.ownGoals);
    // The older copy's game, which the file contradicts, loses besides what
    // the format does not carry.
    const QString removed =
        QStringLiteral(
            "\nMatchday 1, game 1: 2 cards, a referee, 22 line-up players and 6 substitutions "
            "removed, the file giving 82:%1.")
            .arg(first.awayGoals);
    for (const QString& folder : {other, DataFolder()}) {
        SCOPED_TRACE(folder.toStdString());
        answers_.log.clear();
        convert_->ImportFolder(std::string(), folder.toStdString(), lge.toStdString());
        EXPECT_EQ(answers_.log.last(),
                  CreatedWithSkipped(lge, 0, 0) +
                      QStringLiteral("\nResults of the file %1 left out, their games kept, "
                                     "as no team may score more than 20 goals in a game, the "
                                     "league's limit: 1.\nMatchday 1, "
                                     "game 1 of the file %1: the score 82:%2 is past the "
                                     "league's limit of 20 goals a team.\nThe scorers, cards "
                                     "and other events of 1 of these games were left out with "
                                     "their results.")
                          .arg(lge)
                          .arg(first.awayGoals) +
                      (folder == other ? QString() : removed));

        plugin::TOpenedLeague imported(data());
        data().SetDataFile((folder + QStringLiteral("/primer.chp")).toStdString(), imported.handle);
        ASSERT_NE(imported.handle, 0u);
        const plugin::LeagueHandle l = imported.handle;
        int scorers = 0;
        QStringList withoutResult;
        for (std::int16_t day = 1; day <= data().GetNumberDays(l); ++day)
            for (std::int16_t game = 1; game <= data().GetNumberGames(l); ++game) {
                std::int8_t home = -1, away = -1;
                data().GetFixtures(l, day, game, home, away);
                for (std::int16_t side = 1; side <= 2; ++side)
                    for (std::int16_t index = 1; index <= 40; ++index) {
                        if (data().GetScorerName(l, day, game, side, index) == 0)
                            continue;
                        ++scorers;
                        if (home < 0 || away < 0)
                            withoutResult << QStringLiteral("%1.%2").arg(day).arg(game);
                    }
            }
        EXPECT_TRUE(withoutResult.isEmpty()) << withoutResult.join(u' ').toStdString();
        // The update keeps the older copy's goals where the file names fewer
        // scorers than goals, its own goals left out: those own goals too.
        EXPECT_EQ(scorers, folder == other ? expectedScorers : season.goals - firstGoals);
        EXPECT_EQ(data().GetRefereeMatch(l, 1, 1), 0);
        for (std::int16_t side = 1; side <= 2; ++side) {
            EXPECT_EQ(data().GetCardName(l, 1, 1, side, 1), 0) << side;
            EXPECT_EQ(data().GetFullPlayer(l, 1, 1, side, 1), 0) << side;
        }
    }
}

// The real season with its events, exported, then edited by hand in the
// league (a crowd, a card, a line-up player, marks, a referee, added time on
// game 1.1); the export's record of game 1.1 damaged by one line, which
// leaves its result unread: imported over that older copy, the game keeps
// every value the copy held, and the box names it as kept for its damaged
// record beside the result of the file that could not be read.
TEST_F(RoundTrip, AnUpdateKeepsTheGameADamagedRecordDoesNotProve) {
    const SeasonTextGame first = FullSeasonFirstGame();
    const QString out = folder_.filePath(QStringLiteral("out"));
    const QString lge = out + QStringLiteral("/primer.lge");
    const struct {
        const char* damage;
        std::function<void(QList<QByteArray>& lines, qsizetype score)> apply;
    } cases[] = {
        {"home goals made a letter",
         [](QList<QByteArray>& lines, qsizetype score) { lines[score] = "x\r"; }},
        {"away goals line deleted",
         [](QList<QByteArray>& lines, qsizetype score) { lines.removeAt(score + 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        ASSERT_TRUE(QDir(DataFolder()).removeRecursively() && QDir().mkpath(DataFolder()));
        const QString league = WriteFullSeason(QStringLiteral("primer"));
        convert_->ExportFile(out.toStdString(), DataFolderText(), league.toStdString());
        ASSERT_TRUE(EnterByHand(league, 1, 1, {.crowd = 12345, .events = true}));
        const QString copy = folder_.filePath(QStringLiteral("copy.chp"));
        QFile::remove(copy);
        ASSERT_TRUE(QFile::copy(league, copy));
        QList<QByteArray> lines = testsupport::readFile(lge).split('\n');
        // The first game's score: after the title, the teams and their
        // files, the league's counts, the first matchday's date, the game's
        // two flags and its teams.
        const qsizetype score = 3 + lines.value(2).trimmed().toInt() + 15;
        ASSERT_EQ(lines.value(score).trimmed(), QByteArray::number(first.homeGoals));
        ASSERT_EQ(lines.value(score + 1).trimmed(), QByteArray::number(first.awayGoals));
        c.apply(lines, score);
        folder_.write(QStringLiteral("out/primer.lge"), lines.join('\n'));

        const QStringList boxes = ImportFreshThenOver(lge, league);
        EXPECT_EQ(boxes[0], CreatedWithSkipped(lge, 0, 1));
        EXPECT_EQ(boxes[1],
                  boxes[0] + QStringLiteral("\nMatchday 1, game 1: kept as it was, the file's "
                                            "record of it being damaged."));
        EXPECT_EQ(GameValues(league, 1, 1), GameValues(copy, 1, 1));
    }
}

// The season with its events, its first half played and the rest not
// planned, exported, then edited by hand on a game whose home side scored
// none, and where the damage reads another game's team on that game too.
// The export's record of it damaged: a team line lost, which its readings
// take both ways round, so that the file keeps the two teams without its
// result, either way round; a team line made the game's other team, or the
// team of another game that no other meeting places, so that the file keeps
// the team read and the one without a game at the two sides read as that
// team, either way, each game without its result. Imported over the older
// copy, each of those games keeps every value the copy held, its teams at
// their sides too, and the box names it as kept, for its damaged record or
// as the file does not prove which side stood for the team without a game.
TEST_F(RoundTrip, AnUpdateKeepsTheGamesADamagedRecordReadsTwoWays) {
    const QString out = folder_.filePath(QStringLiteral("out"));
    const QString lge = out + QStringLiteral("/primer.lge");
    enum class Made { lost, otherTeam, thirdTeam };
    const struct {
        const char* damage;
        qsizetype line;
        Made made;
    } cases[] = {{"home team line lost", 2, Made::lost},
                 {"away team line lost", 3, Made::lost},
                 {"home team made the away team", 2, Made::otherTeam},
                 {"away team made the home team", 3, Made::otherTeam},
                 {"home team made a third team", 2, Made::thirdTeam},
                 {"away team made a third team", 3, Made::thirdTeam}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        ASSERT_TRUE(QDir(DataFolder()).removeRecursively() && QDir().mkpath(DataFolder()));
        const QString league = WriteFullSeason(QStringLiteral("primer"));
        {
            plugin::TOpenedLeague opened(data());
            data().SetDataFile(league.toStdString(), opened.handle);
            for (std::int16_t day = 20; day <= data().GetNumberDays(opened.handle); ++day)
                for (std::int16_t game = 1; game <= data().GetNumberGames(opened.handle); ++game) {
                    data().ClearGame(opened.handle, day, game);
                    data().SetFixtures(opened.handle, day, game, -1, -1);
                    data().SetCalendarMatch(opened.handle, day, game, 0, 0);
                    data().SetMatchDay(opened.handle, day, game, 0, 0, 0);
                }
            data().SetLastDay(opened.handle, 19);
            ASSERT_TRUE(data().SaveFile(opened.handle));
        }
        convert_->ExportFile(out.toStdString(), DataFolderText(), league.toStdString());
        QList<QByteArray> lines = testsupport::readFile(lge).split('\n');
        const std::vector<LeagueManagerRecord> records = LeagueManagerRecords(lines.join('\n'));
        const auto onMatchday5 = [&](const std::function<bool(const LeagueManagerRecord&)>& is) {
            return std::ranges::find_if(records, [&](const LeagueManagerRecord& each) {
                return each.matchday == 5 && is(each);
            });
        };
        const auto record = onMatchday5([&](const LeagueManagerRecord& each) {
            return each.played && lines.value(each.first + 4).trimmed() == "0";
        });
        ASSERT_NE(record, records.end());
        const auto game = std::int16_t(record->game);
        // The game whose team the team line is made, and that team's line.
        const std::optional<LeagueManagerSide> madeOf =
            c.made == Made::thirdTeam ? TeamTwiceUnplaced(lines.join('\n'), 5, game, c.line)
                                      : LeagueManagerSide{game, 5 - c.line};
        ASSERT_TRUE(madeOf);
        const auto other = std::int16_t(madeOf->game);
        const QByteArray without = lines.value(record->first + c.line);
        const QByteArray twice = lines.value(onMatchday5([&](const LeagueManagerRecord& each) {
                                                 return each.game == other;
                                             })->first +
                                             madeOf->line);
        for (const std::int16_t edited : std::set{game, other})
            ASSERT_TRUE(EnterByHand(league, 5, edited, {.crowd = 12345, .events = true}));
        const QString copy = folder_.filePath(QStringLiteral("copy.chp"));
        QFile::remove(copy);
        ASSERT_TRUE(QFile::copy(league, copy));
        if (c.made == Made::lost)
            lines.removeAt(record->first + c.line);
        else
            lines[record->first + c.line] = twice;
        folder_.write(QStringLiteral("out/primer.lge"), lines.join('\n'));

        const QStringList boxes = ImportFreshThenOver(lge, league);
        const QStringList facts = HeldFacts(data(), copy);
        const auto name = [&](const QByteArray& line) {
            return facts.value(2 + line.trimmed().toInt());
        };
        QString kept;
        for (const std::int16_t held : std::set{game, other})
            kept += c.made == Made::lost
                        ? QStringLiteral("\nMatchday 5, game %1: kept as it was, the file's "
                                         "record of it being damaged.")
                              .arg(held)
                        : QStringLiteral("\nMatchday 5, game %1: kept as it was, as the file does "
                                         "not prove which of two sides read as %2 stood for %3.")
                              .arg(held)
                              .arg(name(twice), name(without));
        EXPECT_EQ(boxes[1], boxes[0] + kept);
        for (const std::int16_t held : std::set{game, other})
            EXPECT_EQ(GameValues(league, 5, held), GameValues(copy, 5, held));
    }
}

// The season with its events, exported, then edited by hand on the games
// the export is damaged at so that its records do not prove them: a home
// team line made a number of no team, which the league's own rule proves;
// the same where another game of that matchday is made no game, so that no
// rule proves it; both team lines of the last matchday's first record made
// letters, which stops the reading there. Imported over the older copy, each of the
// copy's games there holds every value it held (but where the matchday the
// file leaves incomplete hides them), and the box names a game kept for its
// damaged record, and the games kept where the file went unread, beside
// what the fresh import names.
TEST_F(RoundTrip, AnUpdateKeepsTheGamesADamagedFileDoesNotProve) {
    const QString out = folder_.filePath(QStringLiteral("out"));
    const QString lge = out + QStringLiteral("/primer.lge");
    using Games = std::vector<std::pair<std::int16_t, std::int16_t>>;
    const struct {
        const char* damage;
        // Lines set, by record (from 0) and line of it; a record made the
        // two lines of a slot without game.
        std::vector<std::tuple<std::size_t, qsizetype, QByteArray>> lines;
        std::optional<std::size_t> noGame;
        // The games entered by hand, and those compared with the copy's.
        Games entered;
        Games compared;
        // The fresh import's box made the update's.
        std::function<QString(QString box)> updateBox;
    } cases[] = {
        {"a home team line made a number of no team",
         {{0, 2, "99"}},
         {},
         {{1, 1}},
         {{1, 1}},
         [](QString box) { return box; }},
        {"a home team line made a number of no team, another game of its matchday none",
         {{370, 2, "99"}},
         374,
         {{38, 1}},
         // The last matchday, incomplete as the file leaves it, hides its
         // results, the copy's game kept there counted among them.
         {},
         [](QString box) {
             return box.replace(QStringLiteral("as matchday 38 is incomplete: 8."),
                                QStringLiteral("as matchday 38 is incomplete: 9.")) +
                    QStringLiteral(
                        "\nMatchday 38, game 1: kept as it was, the file's record of it being "
                        "damaged.\nMatchday 38: 4 scorers, a crowd, 4 cards, a referee, 22 "
                        "line-up players and 6 substitutions removed from Valencia CF against "
                        "Barcelona, the file holding no such game that matchday.");
         }},
        {"both team lines of the last matchday's first record made letters",
         {{370, 2, "x"}, {370, 3, "y"}},
         {},
         {{38, 1}, {38, 2}},
         {{38, 1},
          {38, 2},
          {38, 3},
          {38, 4},
          {38, 5},
          {38, 6},
          {38, 7},
          {38, 8},
          {38, 9},
          {38, 10}},
         [](QString box) {
             return box + QStringLiteral(
                              "\nFrom matchday 38, game 1 on, where the file went unread: 10 "
                              "games of the league kept as they were, 10 of them with a result, "
                              "the file's records of them unread.");
         }},
    };
    // Yes to the question of the results an incomplete matchday hides.
    answers_.answerYes = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        ASSERT_TRUE(QDir(DataFolder()).removeRecursively() && QDir().mkpath(DataFolder()));
        const QString league = WriteFullSeason(QStringLiteral("primer"));
        convert_->ExportFile(out.toStdString(), DataFolderText(), league.toStdString());
        const QByteArray exported = testsupport::readFile(lge);
        const std::vector<LeagueManagerRecord> records = LeagueManagerRecords(exported);
        ASSERT_EQ(records.size(), 380u);
        ASSERT_EQ(records[370].matchday, 38);
        QList<QByteArray> lines = exported.split('\n');
        for (const auto& [record, line, value] : c.lines)
            lines[records[record].first + line] = value + '\r';
        if (c.noGame) {
            const LeagueManagerRecord& gone = records[*c.noGame];
            lines.remove(gone.first + 2, gone.lines - 2);
            lines[gone.first] = lines[gone.first + 1] = "0\r";
        }
        folder_.write(QStringLiteral("out/primer.lge"), lines.join('\n'));
        for (const auto& [day, game] : c.entered)
            ASSERT_TRUE(EnterByHand(league, day, game, {.crowd = 12345, .events = true}));
        const QString copy = folder_.filePath(QStringLiteral("copy.chp"));
        QFile::remove(copy);
        ASSERT_TRUE(QFile::copy(league, copy));

        const QStringList boxes = ImportFreshThenOver(lge, league);
        EXPECT_EQ(boxes[1], c.updateBox(boxes[0]));
        for (const auto& [day, game] : c.compared)
            EXPECT_EQ(GameValues(league, day, game), GameValues(copy, day, game))
                << day << '.' << game;
    }
}

TEST_F(RoundTrip, BringsBackALeagueWhoseFileIsNamedInAnyScript) {
    const QString league = WriteSmallLeague(QStringLiteral("small"));
    ExpectRoundTripsInEveryScript(league, QStringLiteral("lge"));
}

TEST_F(RoundTrip, BringsBackPlayersCrowdsAndScorers) {
    const QString league = WriteSmallLeague(QStringLiteral("small"));
    const QString other = ExportAndImport(league, QStringLiteral("small.lge"));
    EXPECT_EQ(answers_.log.last(), created);
    QStringList original = EventFacts(data(), league);
    // The added minutes of the penalty in 90+3 are not in the format.
    original.replaceInStrings(QStringLiteral("at 90+3 kind 1"), QStringLiteral("at 90+0 kind 1"));
    EXPECT_EQ(EventFacts(data(), other + QStringLiteral("/small.chp")), original);
    EXPECT_TRUE(original.contains(QStringLiteral("1.1 crowd 80000")));

    // The same file again: the league is as new as the file.
    answers_.log.clear();
    const QString again = folder_.filePath(QStringLiteral("out/small.lge"));
    convert_->ImportFolder(std::string(), other.toStdString(), again.toStdString());
    EXPECT_EQ(answers_.log.last(),
              ImportError(NotOlder(other + QStringLiteral("/small.chp"), again)));
}

TEST_F(RoundTrip, AQuarterOfARealSeasonIsRefusedWithItsName) {
    const QString league = WriteRealSeason(QStringLiteral("es2015"));
    const QString out = folder_.filePath(QStringLiteral("out"));
    convert_->ExportFile(out.toStdString(), DataFolderText(), league.toStdString());
    const QByteArray whole = testsupport::readFile(out + QStringLiteral("/es2015.lge"));
    const QString lge =
        folder_.write(QStringLiteral("out/es2015.lge"), whole.left(whole.size() / 4));
    const QString other = folder_.filePath(QStringLiteral("other"));
    QDir().mkpath(other);
    answers_.log.clear();
    convert_->ImportFolder(std::string(), other.toStdString(), lge.toStdString());
    EXPECT_EQ(answers_.log, QStringList{ImportError(EndsEarly(lge))});
    EXPECT_TRUE(QDir(other).isEmpty());
}

TEST_F(RoundTrip, ACutLeagueOrTeamFileIsRefusedAndChangesNoLeague) {
    const QString league = WriteRealSeason(QStringLiteral("es2015"));
    const QString out = folder_.filePath(QStringLiteral("out"));
    convert_->ExportFile(out.toStdString(), DataFolderText(), league.toStdString());
    const QString lge = out + QStringLiteral("/es2015.lge");
    {
        // The league no longer as the files have it, so that an update would show.
        plugin::TOpenedLeague opened(data());
        data().SetDataFile(league.toStdString(), opened.handle);
        data().SetTeamName(opened.handle, 1, "Renamed");
        ASSERT_TRUE(data().SaveFile(opened.handle));
    }
    for (const QString& cut : {lge, out + QStringLiteral("/es20151.tea")})
        for (const auto& [percent, boxes] : ImportEachCut(lge, cut, league)) {
            // The team files are read after the dialog.
            EXPECT_EQ(boxes.size(), cut == lge ? 1 : 2) << percent;
            EXPECT_EQ(boxes.last(), ImportError(EndsEarly(cut))) << percent;
        }
}

TEST_F(RoundTrip, AnExportCutBetweenItsReplacementsIsFinishedBeforeTheImportReadsIt) {
    const QString league = WriteSmallLeague(QStringLiteral("small"));
    const QString out = folder_.filePath(QStringLiteral("out"));
    // The user's own files in the folder chosen, of names like the program's
    // temporaries: the exports into it and the import from it leave them.
    const QStringList usersFiles = {".brzbackup", ".brzbackup.txt", ".brzscores.csv",
                                    ".brzphotos.jpeg"};
    ASSERT_TRUE(QDir().mkpath(out));
    for (const QString& name : usersFiles)
        folder_.write(QStringLiteral("out/") + name, "the user's");
    convert_->ExportFile(out.toStdString(), DataFolderText(), league.toStdString());
    {
        plugin::TOpenedLeague opened(data());
        data().SetDataFile(league.toStdString(), opened.handle);
        for (std::uint8_t team = 1; team <= 4; ++team)
            data().SetTeamName(opened.handle, team, "Renamed " + std::to_string(team));
        ASSERT_TRUE(data().SaveFile(opened.handle));
    }
    // The league file and the first team file are replaced, then the crash.
    const auto cut = [&] {
        testsupport::dieBeforeReplacement(3);
        convert_->ExportFile(out.toStdString(), DataFolderText(), league.toStdString());
        std::_Exit(0);
    };
    EXPECT_EXIT(cut(), testing::KilledBySignal(SIGKILL), "");
    ASSERT_TRUE(
        testsupport::readFile(out + QStringLiteral("/small1.tea")).startsWith("\"Renamed 1\""));
    ASSERT_TRUE(testsupport::readFile(out + QStringLiteral("/small2.tea")).startsWith("\"Bravo\""));

    const QString other = folder_.filePath(QStringLiteral("other"));
    QDir().mkpath(other);
    convert_->ImportFolder(std::string(), other.toStdString(),
                           (out + QStringLiteral("/small.lge")).toStdString());
    EXPECT_EQ(answers_.log.last(), created);
    plugin::TOpenedLeague imported(data());
    data().SetDataFile((other + QStringLiteral("/small.chp")).toStdString(), imported.handle);
    ASSERT_NE(imported.handle, 0u);
    for (std::uint8_t team = 1; team <= 4; ++team)
        EXPECT_EQ(data().GetTeamName(imported.handle, team), "Renamed " + std::to_string(team));
    EXPECT_EQ(QDir(out).entryList(QDir::Files | QDir::Hidden),
              QStringList({".brezolant-exports", ".brzbackup", ".brzbackup.txt", ".brzphotos.jpeg",
                           ".brzscores.csv", "small.lge", "small1.tea", "small2.tea", "small3.tea",
                           "small4.tea"}));
    for (const QString& name : usersFiles)
        EXPECT_EQ(testsupport::readFile(out + u'/' + name), "the user's");
}

} // namespace
} // namespace plugintest
