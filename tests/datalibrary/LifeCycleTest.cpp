/*
 * Exercises the data library's Start and Stop bracket and its per-kind queries through the
 * exports, as a host reaches them. The fixture holds the one shared host and a fresh temporary
 * folder. Its getters preset their outputs to 99, so an answer the export never writes shows up.
 * Start calls nest: a league and the limits live until the last matching Stop, and a handle from
 * an earlier bracket is unknown in a later one.
 */
#include "BrezolVersion.h"
#include "DataLibraryHost.h"
#include "TempFolder.h"
#include "TestPaths.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>

namespace {

using NumberGetter = void (*)(std::uint32_t, std::uint16_t*);
using KindAnswer = void (*)(std::uint16_t, std::uint16_t*);
using KindText = void (*)(std::uint16_t, char**);

class LifeCycleTest : public ::testing::Test {
protected:
    std::uint16_t upperLimit(std::uint16_t entry) {
        // Preset to 99 so an untouched output does not pass for a real answer of 0.
        std::uint16_t limit = 99;
        host.fn<KindAnswer>("GetUpperLimit")(entry, &limit);
        return limit;
    }
    std::uint16_t teams(std::uint32_t league) {
        std::uint16_t count = 99;
        host.fn<NumberGetter>("GetNumberTeams")(league, &count);
        return count;
    }
    std::string folderOf(const testsupport::TempFolder& folder) {
        // The library answers folders with a trailing slash, so comparisons add one.
        return folder.path().toStdString() + "/";
    }

    DataLibraryHost& host = DataLibraryHost::instance();
    testsupport::TempFolder folder;
};

TEST_F(LifeCycleTest, NestedStartKeepsLeaguesUntilTheLastStop) {
    host.stop(); // before any Start: nothing happens
    // Outside any Start the limit reads 0, not the 99 preset, so the export still writes its
    // answer.
    EXPECT_EQ(upperLimit(7), 0);
    host.start(folderOf(folder));
    EXPECT_EQ(upperLimit(7), 22);
    const std::uint32_t league = host.create(18, 34);
    ASSERT_NE(league, 0u);
    // A nested Start with an empty folder, closed at once, leaves the outer bracket's league and
    // limits in place.
    host.start("");
    host.stop();
    EXPECT_EQ(teams(league), 18);
    EXPECT_EQ(upperLimit(7), 22);
    host.stop();
    // The outer Stop ends the bracket: the league's team count falls to 0.
    EXPECT_EQ(teams(league), 0);
    EXPECT_EQ(upperLimit(7), 0);
    // A handle from before stays unknown in the next bracket.
    host.start("");
    EXPECT_EQ(teams(league), 0);
    host.stop();
}

TEST_F(LifeCycleTest, DataFolderIsKeptCreatedOrReplaced) {
    host.start(folderOf(folder));
    // Kind 1 is the data folder.
    EXPECT_EQ(host.folderName(1), folderOf(folder));
    // An empty folder on a nested Start keeps the one already set.
    host.start("");
    EXPECT_EQ(host.folderName(1), folderOf(folder));
    host.stop();

    const auto setFolder = host.fn<void (*)(std::uint16_t, const char*)>("SetFolderName");
    const std::string nested = folderOf(folder) + "a/b/";
    // Called here outside any Start bracket, SetFolderName also makes the missing folders a and b.
    setFolder(1, nested.c_str());
    EXPECT_TRUE(QDir(QString::fromStdString(nested)).exists());
    EXPECT_EQ(host.folderName(1), nested);
    // A league saved now lands in the new folder.
    const std::uint32_t league = host.create(4, 6, "moved");
    // SaveFile answers 1 on success.
    EXPECT_EQ(host.fn<std::uint8_t (*)(std::uint32_t)>("SaveFile")(league), 1);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(nested) + "moved.chp"));

    // Below a plain file no folder can be made: the home folder is used. So
    // it is for a name that is no UTF-8, and nothing is made under the name
    // with U+FFFD it would read as.
    folder.write("plain", "x");
    // Each name is tried in turn and answered with the home folder and a slash; the second holds
    // bytes that are not valid UTF-8.
    for (const std::string unusable : {"plain/sub/", "\xE9t\xE9/"}) {
        setFolder(1, (folderOf(folder) + unusable).c_str());
        EXPECT_EQ(host.folderName(1), QDir::homePath().toStdString() + "/") << unusable;
    }
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QString::fromUtf8("\uFFFDt\uFFFD"))));
    host.stop();
}

TEST_F(LifeCycleTest, FoldersAndParameterFilesByKind) {
    GuardedName other;
    // Kind 3 is not answered, so the buffer keeps its starting text.
    host.fn<KindText>("GetFolderName")(3, other.reference());
    EXPECT_EQ(other.text(), "untouched");
    const std::string programFolder = host.folderName(2);
    // Kind 2 is the program folder, with a trailing slash.
    EXPECT_EQ(programFolder, testsupport::programDir().toStdString() + "/");

    const auto getParam = host.fn<KindText>("GetParamFileName");
    GuardedName param;
    getParam(1, param.reference());
    // Kind 1 starts as leaguesupdown.xml in the program folder.
    EXPECT_EQ(param.text(), programFolder + "leaguesupdown.xml");
    const auto setParam = host.fn<void (*)(std::uint16_t, const char*)>("SetParamFileName");
    setParam(1, "/tmp/updown.xml");
    // Kind 2 is neither stored nor answered.
    setParam(2, "/tmp/ignored.xml");
    getParam(1, param.reference());
    EXPECT_EQ(param.text(), "/tmp/updown.xml");
    GuardedName kind2;
    getParam(2, kind2.reference());
    EXPECT_EQ(kind2.text(), "untouched");
    // The default is put back because the host, and so this setting, outlives the test.
    setParam(1, (programFolder + "leaguesupdown.xml").c_str());
}

TEST_F(LifeCycleTest, DataKindAndVersion) {
    const auto name = [&](std::uint16_t kind) {
        GuardedBuffer buffer;
        host.fn<KindText>("GetNameData")(kind, buffer.reference());
        return buffer.text();
    };
    // Kind 2 gives Soccer; kinds 5 and 0 both give Football.
    EXPECT_EQ(name(2), "Soccer");
    EXPECT_EQ(name(5), "Football");
    EXPECT_EQ(name(0), "Football");

    const auto kindAnswer = [&](const char* exportName, std::uint16_t kind) {
        std::uint16_t value = 99;
        host.fn<KindAnswer>(exportName)(kind, &value);
        return value;
    };
    EXPECT_EQ(kindAnswer("GetManagement", 1), 1);
    // GetManagement answers 1 at kinds 1 and 12 and 0 at 13.
    EXPECT_EQ(kindAnswer("GetManagement", 12), 1);
    EXPECT_EQ(kindAnswer("GetManagement", 13), 0);
    // Expected maximum sizes indexed by kind 0 to 10; kinds 0 and 10 give 0.
    const std::uint16_t sizes[] = {0, 19, 19, 20, 30, 29, 29, 49, 49, 29, 0};
    for (std::uint16_t kind = 0; kind < std::size(sizes); ++kind)
        EXPECT_EQ(kindAnswer("GetMaxSize", kind), sizes[kind]) << kind;

    std::uint16_t number = 0;
    host.fn<void (*)(std::uint16_t*)>("GetTypeData")(&number);
    EXPECT_EQ(number, 1900);
    host.fn<void (*)(std::uint16_t*)>("GetInterfaceNumber")(&number);
    EXPECT_EQ(number, 4);
    std::uint16_t version[3] = {};
    // The three numbers must match the build's version macros.
    host.fn<void (*)(std::uint16_t*, std::uint16_t*, std::uint16_t*)>("GetVersion")(
        &version[0], &version[1], &version[2]);
    EXPECT_EQ(version[0], BREZOL_VERSION_MAJOR);
    EXPECT_EQ(version[1], BREZOL_VERSION_MINOR);
    EXPECT_EQ(version[2], BREZOL_VERSION_RELEASE);
    GuardedBuffer extension;
    host.fn<void (*)(char**)>("GetFileExtension")(extension.reference());
    EXPECT_EQ(extension.text(), ".chp");
}

} // namespace
