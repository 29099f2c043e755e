/*
 * Tests TDataInterface, which binds the data library's exports by name and forwards each call to
 * them. The first three tests use the DataLibraryTest fixture, which binds the real library, and
 * open a sample league through it. The last two bind probe libraries to show that a wrong
 * interface number leaves the object invalid with default answers until a good library is bound,
 * and that missing exports stop only the calls that need them.
 */
#include "binding/DataInterface.h"
#include "DataLibraryFixture.h"

#include "ProgramFolder.h"
#include "TestPaths.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace appbinding {
namespace {

using DataInterfaceTest = DataLibraryTest;

TEST_F(DataInterfaceTest, BindsEveryExportOfTheRealLibrary) {
    EXPECT_EQ(data_->GetInterfaceNumber(), 4);
    std::string name;
    data_->GetLibraryFileName(name);
    EXPECT_EQ(name, "brezoldata.dll");
    // Each name the interface binds must be exported by the real library.
    for (const char* exportName : TDataInterface::BoundExportNames())
        EXPECT_NE(exports_.symbol(exportName), nullptr) << exportName;
    std::uint16_t major = 0, minor = 0, release = 0;
    data_->GetVersion(major, minor, release);
    EXPECT_GT(major + minor + release, 0);
}

TEST_F(DataInterfaceTest, RebindingTheSameNameInOtherCaseKeepsTheBinding) {
    const std::string fileName = WriteSampleLeague();
    LeagueHandle league = 0;
    ASSERT_TRUE(data_->SetDataFile(fileName, league));
    ASSERT_NE(league, 0u);
    // A real rebind would stop the library and close the league.
    EXPECT_TRUE(data_->BindDataLibrary("BREZOLDATA.DLL"));
    EXPECT_EQ(data_->GetNumberTeams(league), 4);
    data_->FreeFile(league);
}

TEST_F(DataInterfaceTest, ForwardersCutTextsAndAskRulesFromZero) {
    const std::string fileName = WriteSampleLeague();
    LeagueHandle league = 0;
    data_->SetDataFile(fileName, league);
    // The export is called directly, so the forwarded GetTeamName is checked against what the
    // library holds.
    auto setTeamName = exportOf<void (*)(LeagueHandle, std::int16_t, const char*)>("SetTeamName");
    setTeamName(league, 1, "Lyon");
    std::string text;
    data_->GetTeamName(league, 1, text);
    EXPECT_EQ(text, "Lyon");
    EXPECT_EQ(data_->GetRuleTable(league, 1), 5);

    // A file name of 300 characters reaches the library as its first 255.
    LeagueHandle none = 7;
    // Cut to 255 characters, the name opens no file: the call returns true but sets the handle to
    // 0.
    EXPECT_TRUE(data_->SetDataFile(std::string(300, 'x'), none));
    EXPECT_EQ(none, 0u);
    data_->FreeFile(league);
}

TEST(DataInterfaceBinding, WrongInterfaceLeavesDefaultsThenAGoodLibraryBinds) {
    // The program folder is set for this test and cleared at its end, so later tests do not see
    // it.
    platform::setProgramFolder(testsupport::programDir());
    // The probe reports interface 3: the binding is refused, but the number read is kept.
    TDataInterface data(probePath("dataprobe_iface3"));
    EXPECT_FALSE(data.IsValid());
    EXPECT_EQ(data.GetInterfaceNumber(), 3);
    std::uint8_t day = 0, month = 0;
    std::int16_t year = 0;
    // Unbound calls answer defaults: the date 7/1/1973, a mark of -1 and a failed calendar check.
    data.GetMatchDay(1, 1, 1, day, month, year);
    EXPECT_EQ(day, 7);
    EXPECT_EQ(month, 1);
    EXPECT_EQ(year, 1973);
    EXPECT_EQ(data.GetDefaultMarkGame(1), -1);
    std::uint8_t detail = 9;
    EXPECT_FALSE(data.CheckCalendar(1, detail));

    // After a bad library the next one is judged on its own.
    EXPECT_TRUE(data.BindDataLibrary("brezoldata.dll"));
    EXPECT_TRUE(data.IsValid());
    EXPECT_FALSE(data.BindDataLibrary(probePath("missing_library")));
    EXPECT_EQ(data.GetNumberTeams(1), 0);
    platform::setProgramFolder(QString());
}

TEST(DataInterfaceBinding, MissingExportsStopStartButNotTheirNeighbours) {
    TDataInterface data(probePath("dataprobe_partial"));
    EXPECT_FALSE(data.IsValid());
    // The probe lacks exports that start needs, so start must not reach the library at all.
    data.StartDataLibrary(nullptr, "Brezolant", "", "", "", "", "", "", "", "", 0, "");
    // RTLD_NOLOAD returns the handle of the probe already loaded without loading it again; dlclose
    // drops that extra reference.
    void* probe = dlopen(probePath("dataprobe_partial").c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(probe, nullptr);
    auto startCalls = reinterpret_cast<int (*)()>(dlsym(probe, "ProbeStartCalls"));
    EXPECT_EQ(startCalls(), 0);
    dlclose(probe);
    std::string text;
    // The team name export is present, so it is still forwarded even though start was stopped.
    data.GetTeamName(1, 1, text);
    EXPECT_EQ(text, "Probe United");
}

} // namespace
} // namespace appbinding
