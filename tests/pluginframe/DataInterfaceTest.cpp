/*
 * Checks plugin::TDataInterface against probe libraries from DATA_PROBE_DIR and against the real
 * data library. A probe's ProbeStartCount export tells how many Starts it holds that no Stop has
 * matched, so a test can see whether the interface sends a Stop for a Start it never sent. The
 * RealDataLibrary fixture loads brezoldata.dll on its own, so a Start made by the host and one
 * made by the interface can be told apart. A league is also carried through the interface's
 * setters and getters and then freed.
 */
#include "DataInterface.h"

#include "Library.h"
#include "ProgramFolder.h"
#include "TempFolder.h"
#include "TestApplication.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

namespace {

using plugin::TDataInterface;

// For example, probe("dataprobe11") gives DATA_PROBE_DIR + "/dataprobe11.so".
std::string probe(const char* name) {
    return std::string(DATA_PROBE_DIR) + "/" + name + ".so";
}

// Loads the probe by the same path the interface used and asks its ProbeStartCount export, so the
// count is read from the library the interface talks to.
int pendingStarts(const std::string& library) {
    const platform::Library probeLibrary(QString::fromStdString(library));
    return probeLibrary.function<int (*)()>("ProbeStartCount")();
}

// Only the data folder matters here: the window is null, every other text is empty and the number
// is 0.
void start(TDataInterface& data, const std::string& dataFolder) {
    data.StartDataLibrary(nullptr, "", dataFolder, "", "", "", "", "", "", "", 0, "");
}

TEST(PluginDataInterface, SendsAStopOnlyForTheStartItSent) {
    const std::string library = probe("dataprobe11");
    {
        // Most exports of the binding list are missing: not valid, no Start
        // and so no Stop, but the exports that exist still answer.
        TDataInterface data(library);
        EXPECT_FALSE(data.IsValid());
        // The interface number is still answered although the library was refused as invalid.
        EXPECT_EQ(data.GetInterfaceNumber(), 4);
        start(data, "/tmp/");
        EXPECT_EQ(pendingStarts(library), 0);
        EXPECT_EQ(data.GetUpperLimit(1), 9);
    }
    // Destroying the interface must not send a Stop, because it never sent a Start.
    EXPECT_EQ(pendingStarts(library), 0);
}

TEST(PluginDataInterface, RefusesADataLibraryBelowVersionOneOne) {
    // Version 1.0 is refused before any export is bound, unlike the partial library above.
    TDataInterface data(probe("dataprobe10"));
    EXPECT_FALSE(data.IsValid());
    // Nothing was bound, not even the exports that exist.
    EXPECT_EQ(data.GetUpperLimit(1), 0);
}

TEST(PluginDataInterface, AnswersItsDefaultsWithoutALibrary) {
    TDataInterface data(probe("missing"));
    EXPECT_FALSE(data.IsValid());
    std::uint16_t day = 0, month = 0, year = 0;
    // With no library the call fills in the fixed default date 7/1/1973.
    data.GetMatchDay(1, 1, 1, day, month, year);
    EXPECT_EQ(day, 7);
    EXPECT_EQ(month, 1);
    EXPECT_EQ(year, 1973);
    plugin::LeagueHandle league = 5;
    EXPECT_FALSE(data.SetDataFile("x", league));
    // The failed call leaves the caller's handle as it was.
    EXPECT_EQ(league, 5u);
    EXPECT_EQ(data.GetTeamName(1, 1), "");
}

class RealDataLibrary : public ::testing::Test {
protected:
    using StartFunction = void (*)(void*, const char*, const char*, const char*, const char*,
                                   const char*, const char*, const char*, const char*, const char*,
                                   std::uint16_t);

    void SetUp() override {
        testsupport::ensureGuiApplication();
        platform::setProgramFolder(testsupport::programDir());
        // A failed load ends the test here, before any host call is made.
        ASSERT_TRUE(host_.load(QStringLiteral("brezoldata.dll")));
        // The trailing slash matches the form of "/tmp/" given to the probe above.
        dataFolder_ = folder_.path().toStdString() + "/";
    }
    // Clears the program folder so that later tests do not find this one.
    void TearDown() override { platform::setProgramFolder(QString()); }

    void HostStart() {
        host_.function<StartFunction>("Start")(nullptr, "", dataFolder_.c_str(), "", "", "", "", "",
                                               "", "", 0);
    }
    void HostStop() { host_.function<void (*)()>("Stop")(); }
    // 0 before the data library is started.
    std::uint16_t UpperLimit() const {
        std::uint16_t limit = 0;
        // Team 1's upper limit stays 0 until a Start has been made.
        host_.function<void (*)(std::uint16_t, std::uint16_t*)>("GetUpperLimit")(1, &limit);
        return limit;
    }

    testsupport::TempFolder folder_;
    platform::Library host_;
    std::string dataFolder_;
};

TEST_F(RealDataLibrary, LeavesTheHostsStartInForce) {
    HostStart();
    {
        TDataInterface data;
        ASSERT_TRUE(data.IsValid());
        start(data, dataFolder_);
    }
    // The interface has gone out of scope, and the host's Start must still be in force.
    EXPECT_GT(UpperLimit(), 0);
    HostStop();
    // Only the host's own Stop brings the limit back to 0.
    EXPECT_EQ(UpperLimit(), 0);
}

TEST_F(RealDataLibrary, CarriesALeagueThroughItsMethods) {
    TDataInterface data;
    start(data, dataFolder_);
    plugin::LeagueHandle league = 0;
    std::string fileName = dataFolder_ + "small";
    // fileName is passed in and out: "small" comes back as "small.chp", and league gets a nonzero
    // handle.
    data.CreateDataFile("Testland", "Cup", 2020, 2021, 4, 6, league, fileName);
    ASSERT_NE(league, 0u);
    EXPECT_EQ(fileName, dataFolder_ + "small.chp");
    data.SetTeamName(league, 3, "Third");
    data.SetCalendarMatch(league, 2, 1, 3, 4);
    data.SetMatchDay(league, 2, 1, 5, 9, 2020);
    data.SetFixtures(league, 1, 1, 2, 1);
    // Scores of -1 store game 2 of matchday 1 as unplayed.
    data.SetFixtures(league, 1, 2, -1, -1);
    data.SetPoints(league, 1, 3, 2);
    ASSERT_TRUE(data.SaveFile(league));

    EXPECT_EQ(data.GetTeamName(league, 3), "Third");
    std::uint8_t home = 0, away = 0;
    data.GetCalendarMatch(league, 2, 1, home, away);
    EXPECT_EQ(home, 3);
    EXPECT_EQ(away, 4);
    std::uint16_t day = 0, month = 0, year = 0;
    data.GetMatchDay(league, 2, 1, day, month, year);
    EXPECT_EQ(day, 5);
    EXPECT_EQ(month, 9);
    EXPECT_EQ(year, 2020);
    std::int8_t homeGoals = 0, awayGoals = 0;
    data.GetFixtures(league, 1, 1, homeGoals, awayGoals);
    EXPECT_EQ(homeGoals, 2);
    EXPECT_EQ(awayGoals, 1);
    // A game without a score, and one after the last played matchday.
    data.GetFixtures(league, 1, 2, homeGoals, awayGoals);
    EXPECT_EQ(homeGoals, -1);
    EXPECT_EQ(awayGoals, -1);
    // Matchday 3 lies past the last played one, so -1 comes back for it.
    data.GetFixtures(league, 3, 1, homeGoals, awayGoals);
    EXPECT_EQ(homeGoals, -1);
    EXPECT_EQ(data.GetPoints(league, 1, 3), 2);
    EXPECT_EQ(data.GetNumberGames(league), 2);
    EXPECT_EQ(data.GetLeagueFileName(league), fileName);
    data.FreeFile(league);
    // Once the league is freed, its handle answers the empty name.
    EXPECT_EQ(data.GetTeamName(league, 3), "");
}

} // namespace
