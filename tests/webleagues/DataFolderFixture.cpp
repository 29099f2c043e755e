/*
 * Prepares a league data folder for tests by loading the data library from the program folder and
 * calling its exports by name, with fixed signatures. The constructor ensures a GUI application
 * exists, sets the program folder, creates "data" in the temporary root, and starts the library on
 * that folder. The destructor stops the library and then clears the program folder. add writes and
 * saves one league file through the library, and detect runs the library's scan.
 */
#include "DataFolderFixture.h"

#include "LibraryResolver.h"
#include "PathLimits.h"
#include "ProgramFolder.h"
#include "TestApplication.h"
#include "TestPaths.h"

#include <gtest/gtest.h>
#include <QDir>

namespace {

using Handle = std::uint32_t;

} // namespace

DataFolderFixture::DataFolderFixture()
    : library_(platform::resolveLibraryPath("BrezolData.dll", testsupport::programDir())) {
    testsupport::ensureGuiApplication();
    platform::setProgramFolder(testsupport::programDir());
    // A failed load reports the library's error text.
    EXPECT_TRUE(library_.isLoaded()) << library_.errorString().toStdString();
    QDir(root_.path()).mkdir(QStringLiteral("data"));
    // The folder is passed with a trailing slash.
    const std::string dataFolder = folder().toStdString() + "/";
    fn<void (*)(void*, const char*, const char*, const char*, const char*, const char*, const char*,
                const char*, const char*, const char*, std::uint16_t)>("Start")(
        nullptr, "Brezolant", dataFolder.c_str(), "", "", "", "", "", "", "", 0);
}

DataFolderFixture::~DataFolderFixture() {
    // Stop runs before the program folder is cleared, the reverse of construction.
    fn<void (*)()>("Stop")();
    platform::setProgramFolder(QString());
}

QString DataFolderFixture::leaguePath(const std::string& fileName) const {
    return QDir(folder()).filePath(QString::fromStdString(fileName) + ".chp");
}

void DataFolderFixture::add(const League& league) {
    // The buffer is zero-filled and copy writes at most size - 1 bytes, so the name always ends in
    // 0, even when a long one is cut.
    char name[platform::nameBufferSize] = {};
    league.fileName.copy(name, sizeof name - 1);
    Handle handle = 0;
    fn<void (*)(const char*, const char*, std::uint16_t, std::uint16_t, std::int16_t, std::int16_t,
                char*, Handle*)>("CreateDataFile")(league.country, league.league, league.year,
                                                   league.year + 1, 6, 10, name, &handle);
    // A zero handle means creation failed, and add returns before using it.
    ASSERT_NE(handle, 0u);
    fn<void (*)(Handle, std::uint16_t, std::uint16_t)>("SetYear")(handle, league.year,
                                                                  league.year + 1);
    fn<void (*)(Handle, const char*, const char*)>("SetWeb")(handle, league.author, "");
    // Matchday 1 paired and played: the league's last matchday is 1.
    using GameFunction = void (*)(Handle, std::int16_t, std::int16_t, std::int16_t, std::int16_t);
    // Game g pairs teams 2g-1 and 2g, so games 1 to 3 pair teams 1-2, 3-4 and 5-6, each given the
    // values 2 and 1.
    for (std::int16_t game = 1; game <= 3; ++game) {
        fn<GameFunction>("SetCalendarMatch")(handle, 1, game, std::int16_t(2 * game - 1),
                                             std::int16_t(2 * game));
        fn<GameFunction>("SetFixtures")(handle, 1, game, 2, 1);
    }
    // The save is expected to return 1. The file is freed whatever the result.
    EXPECT_EQ(fn<std::uint8_t (*)(Handle)>("SaveFile")(handle), 1);
    fn<void (*)(Handle)>("FreeFile")(handle);
}

void DataFolderFixture::detect() {
    fn<void (*)(void*)>("DetectFiles")(nullptr);
}
