/*
 * Builds leagues for the table tests through the real data library, so each test reads files that
 * the library itself wrote. SetUp starts a Qt core application if none exists, sets the program
 * folder, binds a new data interface and starts it on the fixture's temporary folder, then loads a
 * league file writer from the program folder. Open writes a SmallLeague through that writer's
 * calls, saves it under a fresh numbered name and reopens it as a TLeagueDataExpanded. OpenSeason
 * does the same for a season text read from the fixtures and converted. Both need SetUp to have
 * run, and TearDown takes things down in reverse order.
 */
#include "TableFixture.h"

#include "SeasonConverter.h"
#include "SeasonReader.h"

#include <FileName.h>
#include <ProgramFolder.h>
#include <QCoreApplication>
#include <TestPaths.h>

namespace tabletest {

namespace {

// Creates an application only when none exists, so every test after the first reuses the instance
// made by the first SetUp.
void EnsureApplication() {
    if (QCoreApplication::instance())
        return;
    // These are static because QCoreApplication keeps references to argc and argv for as long as
    // it lives.
    static int argc = 1;
    static char name[] = "table_tests";
    static char* argv[] = {name, nullptr};
    new QCoreApplication(argc, argv);
}

// The result kinds passed to SetPoints and SetPointsForfait.
enum Outcome { Win = 1, Draw = 2, Loss = 3 };
// The score written for a side whose goals are negative in SmallLeague::Game.
constexpr int NotPlayed = 255;

} // namespace

std::string SampleClubName(const QString& textName) {
    // The season is read only on the first call and then reused. A failed read fails only that
    // first calling test and leaves an empty name table behind.
    static const TSeason named = [] {
        TSeason season;
        QString error;
        std::optional<TClubNames> names = ReadClubNames(QStringLiteral(SAMPLE_CLUB_NAMES), error);
        EXPECT_TRUE(names) << error.toStdString();
        season.clubNames = names.value_or(TClubNames{});
        return season;
    }();
    return LeagueTeamName(named, textName);
}

// Score i goes to pairing i, and its matchday is i/2 + 1. Scores 0 and 1 fall on matchday 1,
// scores 4 and 5 on matchday 3, and score 11 on matchday 6. Scores past the twelfth are ignored,
// and with fewer scores only the first pairings get games; two scores give matchday 1 alone.
std::vector<SmallLeague::Game> RoundRobin(const std::vector<std::pair<int, int>>& scores) {
    static const int pairs[12][2] = {{1, 2}, {3, 4}, {1, 3}, {2, 4}, {1, 4}, {2, 3},
                                     {2, 1}, {4, 3}, {3, 1}, {4, 2}, {4, 1}, {3, 2}};
    std::vector<SmallLeague::Game> games;
    for (std::size_t i = 0; i < scores.size() && i < 12; ++i) {
        SmallLeague::Game game;
        game.matchday = int(i / 2) + 1;
        game.home = pairs[i][0];
        game.away = pairs[i][1];
        game.homeGoals = scores[i].first;
        game.awayGoals = scores[i].second;
        games.push_back(game);
    }
    return games;
}

void TableTest::SetUp() {
    EnsureApplication();
    // The program folder is set before the data interface and the writer are made, and the
    // writer's library path is built from that same folder.
    platform::setProgramFolder(testsupport::programDir());
    data_ = std::make_unique<TDataInterface>();
    ASSERT_TRUE(data_->IsValid());
    SetDataInterface(data_.get());
    // The data folder is given with a trailing slash, and every folder argument of
    // StartDataLibrary is this temporary folder.
    const std::string dataFolder = platform::toFileName(folder_.path()) + "/";
    data_->StartDataLibrary(nullptr, "Brezolant", dataFolder, "", "", "", "", dataFolder,
                            dataFolder, dataFolder, 0, "");
    writer_ = std::make_unique<TLeagueFileWriter>(testsupport::programDir() +
                                                  QStringLiteral("/BrezolData.so"));
    // A failed assertion here stops SetUp, so the test body does not run against a missing writer.
    ASSERT_TRUE(writer_->IsReady()) << writer_->ErrorText().toStdString();
}

void TableTest::TearDown() {
    // The writer goes first and the interface is unbound before data_ is destroyed, so no pointer
    // to a destroyed interface stays bound. The program folder is then cleared for the next test.
    writer_.reset();
    SetDataInterface(nullptr);
    data_.reset();
    platform::setProgramFolder(QString());
}

QString TableTest::NewFileName() {
    // The pre-increment makes the first name league1.chp, then league2.chp, so several leagues in
    // one test never share a file.
    return folder_.filePath(QStringLiteral("league%1.chp").arg(++files_));
}

std::unique_ptr<TLeagueDataExpanded> TableTest::OpenFile(const QString& fileName) {
    return std::make_unique<TLeagueDataExpanded>(platform::toFileName(fileName));
}

std::unique_ptr<TLeagueDataExpanded> TableTest::Open(const SmallLeague& league) {
    const QString fileName = NewFileName();
    TLeagueFileWriter& w = *writer_;
    // EXPECT rather than ASSERT: a failed Create is reported, but the writing goes on and a file
    // is still opened.
    EXPECT_TRUE(
        w.Create("Testland", "Test league", 2019, 2020, league.teams, league.matchdays, fileName))
        << w.ErrorText().toStdString();
    // Teams past the names get "Team N". With one name and four teams: names[0], Team 2, Team 3,
    // Team 4.
    for (int team = 1; team <= league.teams; ++team)
        w.SetTeamName(team, std::size_t(team) <= league.names.size()
                                ? league.names[std::size_t(team - 1)]
                                : "Team " + std::to_string(team));
    w.SetPoints(Win, league.winPoints);
    w.SetPoints(Draw, 1);
    w.SetPoints(Loss, 0);
    w.SetPointsForfait(Win, 5);
    w.SetPointsForfait(Draw, 2);
    w.SetPointsForfait(Loss, 1);
    w.SetRules(league.rules);
    if (league.secondDivision)
        w.SetFirstLeague(false);
    for (const auto& [zone, teams] : league.zones)
        w.SetNumberTeamsQualification(zone, teams);
    // Indexed by matchday, so the size is matchdays + 1 and index 0 stays unused. Each game's
    // matchday must not exceed league.matchdays.
    std::vector<int> gamesOfDay(std::size_t(league.matchdays) + 1, 0);
    for (const SmallLeague::Game& game : league.games) {
        // Numbers the games within their matchday in list order: the first matchday-2 game gets 1,
        // the next one gets 2.
        const int number = ++gamesOfDay[std::size_t(game.matchday)];
        // A game without a date falls on January 2020 at the day of its matchday; matchday 3 gives
        // 3 January 2020.
        const QDate date = game.date.isValid() ? game.date : QDate(2020, 1, game.matchday);
        w.SetCalendarMatch(game.matchday, number, game.home, game.away);
        w.SetMatchDay(game.matchday, number, date.day(), date.month(), date.year());
        // The pairing and the date are written before this skip, so later matchdays keep their
        // calendar entries but get no score.
        if (league.lastPlayed >= 0 && game.matchday > league.lastPlayed)
            continue;
        w.SetFixtures(game.matchday, number, game.homeGoals < 0 ? NotPlayed : game.homeGoals,
                      game.awayGoals < 0 ? NotPlayed : game.awayGoals);
        w.SetWithdrawalGame(game.matchday, number, game.forfeited);
        if (game.crowd > 0)
            w.SetCrowds(game.matchday, number, game.crowd);
    }
    for (const SmallLeague::Withdrawal& withdrawal : league.withdrawals)
        w.SetWithdrawal(withdrawal.team, withdrawal.state, withdrawal.ownGoals,
                        withdrawal.withdrawalDay, withdrawal.fromDay);
    for (const auto& [team, points] : league.penaltyPoints)
        w.SetPenaltyPoint(team, points);
    EXPECT_TRUE(w.Save()) << w.ErrorText().toStdString();
    // The league is read back from the saved file rather than from the writer's state.
    return OpenFile(fileName);
}

std::unique_ptr<TLeagueDataExpanded> TableTest::OpenSeason(const QString& fixture,
                                                           const std::string& country,
                                                           const std::vector<int>& rules) {
    TSeasonReader reader;
    const std::optional<TSeason> season =
        reader.Read(testsupport::fixturePath(QStringLiteral("seasons/") + fixture));
    EXPECT_TRUE(season) << reader.ErrorText().toStdString();
    // A failed read returns nullptr, so callers must check the pointer. A failed conversion, by
    // contrast, still opens the file name.
    if (!season)
        return nullptr;
    const QString fileName = NewFileName();
    QString error;
    EXPECT_TRUE(ConvertSeason(*season, country, rules, fileName, *writer_, error))
        << error.toStdString();
    return OpenFile(fileName);
}

const TStandingsRow& Row(const TStandings& rows, int team) {
    // at() throws std::out_of_range for a team outside 1..size; team 0 wraps to the largest size_t
    // value.
    return rows.at(std::size_t(team - 1));
}

} // namespace tabletest
