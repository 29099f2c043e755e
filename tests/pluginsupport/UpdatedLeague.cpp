// An import over an older copy of its league leaves every game as the file
// holds it, but for what the file cannot carry of a game it confirms, and one
// that makes a new league beside it leaves the copy as it was: the same file
// imported into an empty folder is the measure.
#include "ConvertTestSupport.h"

#include "Library.h"
#include "TestPaths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace plugintest {
namespace {

// What a league's games hold beyond HeldFacts: crowds and scorers of
// EventFacts (not the players and stadiums), and per played game the
// cards, line-up players and referee it keeps.
QStringList GameEvents(plugin::TDataInterface& data, const QString& leagueFile) {
    static const QRegularExpression game(QStringLiteral("^\\d+\\.\\d+ (crowd|side) "));
    QStringList facts = EventFacts(data, leagueFile).filter(game);
    plugin::TOpenedLeague league(data);
    data.SetDataFile(leagueFile.toStdString(), league.handle);
    const plugin::LeagueHandle l = league.handle;
    for (std::int16_t day = 1; day <= data.GetLastDay(l); ++day)
        for (std::int16_t game = 1; game <= data.GetNumberGames(l); ++game) {
            int cards = 0, lineUp = 0;
            for (std::int16_t side = 1; side <= 2; ++side) {
                for (std::int16_t index = 1; index <= 15; ++index)
                    cards += data.GetCardName(l, day, game, side, index) != 0;
                for (std::int16_t index = 1; index <= 11; ++index)
                    lineUp += data.GetFullPlayer(l, day, game, side, index) != 0;
            }
            facts << QStringLiteral("%1.%2 cards %3 line-up %4 referee %5")
                         .arg(day)
                         .arg(game)
                         .arg(cards)
                         .arg(lineUp)
                         .arg(data.GetRefereeMatch(l, day, game));
        }
    return facts;
}

// Gives game `game` of matchday `day` of the open league `l` what a user
// enters by hand beside its result: a scorer and a card (entry 5 of the home
// side, which no fixture fills), a referee and a line-up player, and with
// `crowdAndScorer` false no scorer nor crowd.
void EnterEventsByHand(plugin::TDataInterface& data, plugin::LeagueHandle l, std::int16_t day,
                       std::int16_t game, bool crowdAndScorer = true) {
    platform::Library library;
    ASSERT_TRUE(library.load(testsupport::programDir() + QStringLiteral("/BrezolData.so")));
    using EventSetter = void (*)(std::uint32_t, std::int16_t, std::int16_t, std::int16_t,
                                 std::int16_t, std::int16_t);
    using GameSetter = void (*)(std::uint32_t, std::int16_t, std::int16_t, std::int16_t);
    const auto event = [&](const char* name, std::int16_t value) {
        const auto set = library.function<EventSetter>(name);
        ASSERT_TRUE(set) << name;
        set(l, day, game, 1, 5, value);
    };
    event("SetCardName", 2);
    event("SetCardMinute", 20);
    event("SetCardType", 1);
    event("SetFullPlayer", 1);
    const auto referee = library.function<GameSetter>("SetRefereeMatch");
    ASSERT_TRUE(referee);
    referee(l, day, game, 1);
    if (!crowdAndScorer)
        return;
    data.SetScorerName(l, day, game, 1, 5, 4);
    data.SetScorerMinute(l, day, game, 1, 5, 77);
    data.SetScorerType(l, day, game, 1, 5, 255);
    data.SetCrowds(l, day, game, 100);
}

} // namespace

bool ConvertTest::EnterAGameByHand(const QString& leagueFile, std::int16_t day, std::int16_t game,
                                   std::int8_t homeGoals) {
    plugin::TOpenedLeague league(data());
    data().SetDataFile(leagueFile.toStdString(), league.handle);
    data().SetFixtures(league.handle, day, game, homeGoals, 0);
    data().SetScorerName(league.handle, day, game, 1, 1, 1);
    data().SetCrowds(league.handle, day, game, 100);
    return league.handle && data().SaveFile(league.handle);
}

QStringList ConvertTest::ImportFreshThenOver(const QString& foreign, const QString& held) {
    QFile older(held);
    EXPECT_TRUE(older.open(QIODevice::ReadWrite) &&
                older.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                  QFileDevice::FileModificationTime));
    older.close();
    const QString fresh = folder_.filePath(QStringLiteral("fresh"));
    EXPECT_TRUE(QDir(fresh).removeRecursively() && QDir().mkpath(fresh));
    QStringList boxes;
    for (const QString& folder : {fresh, DataFolder()}) {
        answers_.log.clear();
        convert_->ImportFolder(std::string(), (folder + u'/').toStdString(), foreign.toStdString());
        boxes << answers_.log.value(answers_.log.size() - 1);
    }
    return boxes;
}

void ConvertTest::ExpectAnUpdateHoldingTheFilesGamesOnly(const QString& foreign,
                                                         const QString& held,
                                                         const UpdatedGames& games) {
    {
        plugin::TOpenedLeague league(data());
        data().SetDataFile(held.toStdString(), league.handle);
        ASSERT_TRUE(league.handle);
        for (const auto& [day, game] : {games.confirmed, games.contradicted})
            EnterEventsByHand(data(), league.handle, day, game);
        ASSERT_TRUE(data().SaveFile(league.handle));
    }
    const QString fresh = folder_.filePath(QStringLiteral("fresh"));
    const QStringList boxes = ImportFreshThenOver(foreign, held);
    EXPECT_EQ(boxes[1], (QStringList{boxes[0]} + games.removed).join(u'\n'));
    // The league the file makes, given on the confirmed game what the file
    // cannot carry as the user gave it.
    const QString made = fresh + u'/' + QFileInfo(held).fileName();
    const QString expected = fresh + QStringLiteral("/expected.chp");
    ASSERT_TRUE(QFile::copy(made, expected));
    {
        plugin::TOpenedLeague league(data());
        data().SetDataFile(expected.toStdString(), league.handle);
        ASSERT_TRUE(league.handle);
        EnterEventsByHand(data(), league.handle, games.confirmed.first, games.confirmed.second,
                          !games.carriesCrowdAndScorers);
        ASSERT_TRUE(data().SaveFile(league.handle));
    }
    EXPECT_EQ(HeldFacts(data(), held), HeldFacts(data(), made));
    EXPECT_EQ(GameEvents(data(), held), GameEvents(data(), expected));
    EXPECT_NE(GameEvents(data(), held), GameEvents(data(), made));
}

void ConvertTest::ExpectANewLeagueBesideAnOlderCopy(const QString& foreign) {
    const QDir dataFolder(DataFolder());
    const auto leagues = [&dataFolder] {
        return dataFolder.entryList({QStringLiteral("*.chp")}, QDir::Files | QDir::Hidden);
    };
    ASSERT_EQ(leagues(), QStringList());
    QStringList boxes;
    const auto import = [&] {
        answers_.log.clear();
        convert_->ImportFolder(std::string(), DataFolderText(), foreign.toStdString());
        boxes << answers_.log.value(answers_.log.size() - 1);
    };
    import();
    ASSERT_EQ(leagues().size(), 1);
    const QString olderName = leagues().front();
    const QString older = dataFolder.filePath(olderName);
    const QStringList facts = HeldFacts(data(), older);
    const QStringList events = GameEvents(data(), older);
    ASSERT_TRUE(EnterAGameByHand(older, 1, 1, 7));
    ASSERT_NE(HeldFacts(data(), older), facts);
    ASSERT_NE(GameEvents(data(), older), events);
    const QByteArray olderBytes = testsupport::readFile(older);

    import();
    EXPECT_EQ(boxes[1], boxes[0]);
    EXPECT_EQ(testsupport::readFile(older), olderBytes);
    QStringList made = leagues();
    made.removeOne(olderName);
    ASSERT_EQ(made.size(), 1);
    EXPECT_EQ(HeldFacts(data(), dataFolder.filePath(made.front())), facts);
    EXPECT_EQ(GameEvents(data(), dataFolder.filePath(made.front())), events);
}

} // namespace plugintest
