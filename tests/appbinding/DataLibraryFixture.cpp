/*
 * Each data-library test starts the program's data interface on a fresh temporary data folder,
 * then loads the same library a second time to reach exports the program never calls. SetUp must
 * run before WriteSampleLeague, because the sample league is written through those exports into
 * the fixture's folder. WriteSampleLeague creates, fills, saves and frees one league file, then
 * returns the name left in its name buffer. TearDown unbinds the interface before freeing it and
 * clears the program folder again.
 */
#include "DataLibraryFixture.h"

#include "FileName.h"
#include "PathLimits.h"
#include "ProgramFolder.h"
#include "TestApplication.h"
#include "TestPaths.h"

#include <QApplication>

#include <array>
#include <cstdint>

namespace appbinding {

namespace {

using Handle = std::uint32_t;

} // namespace

// Joins the build-time probe directory, the given base name and the .so suffix, so probePath("x")
// gives "<probe dir>/x.so".
std::string probePath(const char* name) {
    return std::string(APPBINDING_PROBE_DIR) + "/" + name + ".so";
}

void DataLibraryTest::SetUp() {
    testsupport::ensureGuiApplication();
    // Set before TDataInterface is built, so that the interface binds the data library of the
    // build's program folder.
    platform::setProgramFolder(testsupport::programDir());
    data_ = std::make_unique<TDataInterface>();
    // A fatal failure in SetUp keeps gtest from running the test body, so no test uses an
    // interface that did not bind.
    ASSERT_TRUE(data_->IsValid());
    // Makes this instance the bound data interface that TLeagueData works through. TearDown clears
    // it before the instance is destroyed.
    SetDataInterface(data_.get());
    const std::string dataFolder = platform::toFileName(folder_.path()) + "/";
    // The temporary folder, in file-name encoding and ending with a slash, is passed as each of
    // the four folder arguments.
    data_->StartDataLibrary(nullptr, "Brezolant", dataFolder, "", "", "", "", dataFolder,
                            dataFolder, dataFolder, 0, "");
    // The same loaded instance, for the exports the program never calls.
    ASSERT_TRUE(exports_.load(QStringLiteral("BrezolData.so")));
}

void DataLibraryTest::TearDown() {
    // Unbinds first, so the bound interface never points at a destroyed object.
    SetDataInterface(nullptr);
    data_.reset();
    platform::setProgramFolder(QString());
}

std::string DataLibraryTest::WriteSampleLeague() {
    // The {} initialisation zero-fills the buffer, and copy below writes at most size - 1 bytes,
    // so the last byte stays a terminator.
    std::array<char, platform::nameBufferSize> fileName{};
    const std::string wished = platform::toFileName(folder_.path()) + "/sample.chp";
    EXPECT_LT(wished.size(), fileName.size());
    wished.copy(fileName.data(), fileName.size() - 1);
    Handle league = 0;
    // Country, league, first and last year, then 4 teams and 6 matchdays. The name buffer is
    // passed writable, and the method returns whatever it holds after these calls.
    exportOf<void (*)(const char*, const char*, std::uint16_t, std::uint16_t, std::int16_t,
                      std::int16_t, char*, Handle*)>("CreateDataFile")(
        "France", "Ligue 1", 2004, 2005, 4, 6, fileName.data(), &league);
    // The handle names the open league, and every later export takes it as its first argument.
    EXPECT_NE(league, 0u);

    auto setText = exportOf<void (*)(Handle, std::int16_t, const char*)>("SetTeamName");
    setText(league, 1, "Olympique Lyon");
    setText(league, 2, "M\xE1laga"); // Windows-1252 a-acute
    setText(league, 3, "Bayern");
    setText(league, 4, "Ajax");
    exportOf<void (*)(Handle, std::int16_t, const char*)>("SetStadiumName")(league, 1, "Gerland");
    exportOf<void (*)(Handle, std::int16_t, const char*)>("SetRefereeName")(league, 1, "Collina");

    using DayGame2 = void (*)(Handle, std::int16_t, std::int16_t, std::int16_t, std::int16_t);
    // Arguments are league, matchday, game, home team, away team: game 1 is team 1 against team 2,
    // game 2 is team 3 against team 4.
    exportOf<DayGame2>("SetCalendarMatch")(league, 1, 1, 1, 2);
    exportOf<DayGame2>("SetCalendarMatch")(league, 1, 2, 3, 4);
    exportOf<DayGame2>("SetFixtures")(league, 1, 1, 2, 1);
    // Goals of -1 for both sides leave game 2 of matchday 1 unplayed.
    exportOf<DayGame2>("SetFixtures")(league, 1, 2, -1, -1);
    exportOf<void (*)(Handle, std::int16_t, std::int16_t, std::int16_t, std::int16_t,
                      std::uint16_t)>("SetMatchDay")(league, 1, 1, 14, 8, 2004);
    exportOf<void (*)(Handle, std::int16_t, std::int16_t, std::int32_t)>("SetCrowds")(league, 1, 1,
                                                                                      40000);
    exportOf<void (*)(Handle, std::int16_t, std::int16_t, std::int16_t)>("SetRefereeMatch")(
        league, 1, 1, 1);

    using Event =
        void (*)(Handle, std::int16_t, std::int16_t, std::int16_t, std::int16_t, std::int16_t);
    exportOf<Event>("SetScorerName")(league, 1, 1, 1, 1, 1);
    // The stored minute 95 is read back by TLeagueData as minute 90 plus 5 added, as
    // LeagueDataTest expects.
    exportOf<Event>("SetScorerMinute")(league, 1, 1, 1, 1, 95);

    using Player = void (*)(Handle, std::int16_t, std::int16_t, const char*, std::uint8_t);
    exportOf<Player>("SetPlayerName")(league, 1, 1, "Juninho", 3);
    // This marker name makes GetPlayerName report player 2 of team 1 as deleted.
    exportOf<Player>("SetPlayerName")(league, 1, 2, "PLAYERDELETED", 2);

    exportOf<void (*)(Handle, std::int16_t)>("SetNumberRulesTable")(league, 3);
    // Index 0 here is what TLeagueData::GetRuleTable(1) reads back, since rules are counted from 1
    // there.
    exportOf<void (*)(Handle, std::int16_t, std::int16_t)>("SetRuleTable")(league, 0, 5);
    exportOf<void (*)(Handle, std::int16_t)>("SetLastDay")(league, 1);
    exportOf<void (*)(Handle, std::int16_t)>("SetLovedTeam")(league, 3);
    exportOf<void (*)(Handle, std::uint8_t, std::int16_t)>("SetPenaltyPoint")(league, 2, 3);
    // Team 4 gets the four values 10, 0, 0, 5, which GetWithdrawal returns in the same order.
    exportOf<void (*)(Handle, std::int16_t, std::int16_t, std::int16_t, std::int16_t,
                      std::int16_t)>("SetWithdrawal")(league, 4, 10, 0, 0, 5);

    // Saving must come before FreeFile: afterwards the league exists only on disk, and tests
    // reopen it by name.
    exportOf<std::uint8_t (*)(Handle)>("SaveFile")(league);
    exportOf<void (*)(Handle)>("FreeFile")(league);
    return std::string(fileName.data());
}

} // namespace appbinding
