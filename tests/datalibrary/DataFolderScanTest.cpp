/*
 * Tests the data library's folder scan. DetectFiles goes through the started data folder, posts
 * progress to a window and builds a list, which GetFileNumber counts and GetFileName reads one
 * entry at a time. Each test saves leagues with saveLeague, adds other files around them, runs
 * detect and then compares the list, the progress messages and what is left on disk. The fixture
 * starts the host on its temporary folder in the constructor and stops it in the destructor, so
 * each scan sees only what its test wrote.
 */
#include "BuildingName.h"
#include "DataLibraryHost.h"
#include "TempFolder.h"
#include "WindowMessage.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>
#include <utility>
#include <vector>

namespace {

using FileNameFunction = void (*)(std::uint16_t, std::uint16_t*, std::uint16_t*, char*, char*,
                                  char*, char*, std::uint16_t*);

// A host window that records the progress messages it receives.
class ProgressWindow : public QWidget {
public:
    // One entry per message, holding its wParam and lParam; the tests read them as the file's
    // position and the total.
    std::vector<std::pair<std::intptr_t, std::intptr_t>> received;

protected:
    bool event(QEvent* event) override {
        // Every WindowMessage is accepted and swallowed, but only number 2024 is recorded.
        if (event->type() == platform::WindowMessage::eventType) {
            const auto* message = static_cast<platform::WindowMessage*>(event);
            if (message->message() == 2024)
                received.emplace_back(message->wParam(), message->lParam());
            return true;
        }
        return QWidget::event(event);
    }
};

struct Entry {
    std::uint16_t firstYear = 0;
    std::uint16_t secondYear = 0;
    std::string country;
    std::string league;
    std::string folder;
    std::string fileName;
    // Preset to 7 so a getter that writes 0 or 1 is told apart from one that writes nothing.
    std::uint16_t readOnly = 7;
};

class DataFolderScanTest : public ::testing::Test {
protected:
    DataFolderScanTest() { host.start(dataFolder()); }
    ~DataFolderScanTest() override { host.stop(); }

    std::string dataFolder() const { return folder.path().toStdString() + "/"; }

    // A league saved under name.chp with its own season, country and league.
    QByteArray saveLeague(const std::string& name, std::uint16_t year, const char* country,
                          const char* leagueName) {
        const std::uint32_t league = host.create(6, 10, name);
        host.fn<void (*)(std::uint32_t, std::uint16_t, std::uint16_t)>("SetYear")(league, year,
                                                                                  year + 1);
        host.fn<void (*)(std::uint32_t, const char*)>("SetCountryName")(league, country);
        host.fn<void (*)(std::uint32_t, const char*)>("SetLeagueName")(league, leagueName);
        // A failed save is reported, but the helper carries on.
        EXPECT_EQ(host.fn<std::uint8_t (*)(std::uint32_t)>("SaveFile")(league), 1);
        host.free(league);
        // The saved bytes are returned so tests can copy or damage a known-good file.
        return testsupport::readFile(folder.filePath(QString::fromStdString(name) + ".chp"));
    }

    void detect(QWidget* window) { host.fn<void (*)(void*)>("DetectFiles")(window); }

    std::uint16_t fileNumber() {
        // 99 exposes a count that was never written.
        std::uint16_t count = 99;
        host.fn<void (*)(std::uint16_t*)>("GetFileNumber")(&count);
        return count;
    }

    // Entries are numbered from 1; each buffer's intact() is checked, so a long folder or file
    // name cannot spill past its buffer unnoticed.
    Entry entry(std::uint16_t index) {
        Entry result;
        GuardedBuffer country, league;
        GuardedName folderName, fileName;
        host.fn<FileNameFunction>("GetFileName")(index, &result.firstYear, &result.secondYear,
                                                 country.data(), league.data(), folderName.data(),
                                                 fileName.data(), &result.readOnly);
        EXPECT_TRUE(country.intact() && league.intact() && folderName.intact() &&
                    fileName.intact());
        result.country = country.text();
        result.league = league.text();
        result.folder = folderName.text();
        result.fileName = fileName.text();
        return result;
    }

    DataLibraryHost& host = DataLibraryHost::instance();
    testsupport::TempFolder folder;
};

TEST_F(DataFolderScanTest, ListsExactlyTheLeagueFilesThatOpen) {
    const QByteArray valid = saveLeague("a", 2001, "Spain", "Primera");
    saveLeague("b", 2002, "France", "Ligue 1");
    saveLeague("c", 2003, "Italy", "Serie A");
    // c.chp is made read-only, which its entry reports as readOnly 1.
    QFile(folder.filePath("c.chp")).setPermissions(QFile::ReadOwner | QFile::ReadGroup);

    // The truncated, first-byte-changed and foreign files all end in .chp but must fail to open
    // and stay out of the list.
    folder.write("d-truncated.chp", valid.left(valid.size() / 2));
    QByteArray version34 = valid;
    // Only the first byte changes; the rest is a valid save.
    version34[0] = 34;
    folder.write("e-version34.chp", version34);
    folder.write("f-foreign.chp", "Not a league at all\n");
    folder.write("valid-but-text.txt", valid);
    folder.write(".hidden.chp", valid);
    // A save a crash cut short left this; the user's files of like names are
    // no temporaries.
    testsupport::backdate(folder.write(".brzAb12Cd", valid.left(40)));
    const QStringList usersFiles = {".brzbackup.txt", ".brzscores.csv", ".brzphotos.jpeg",
                                    ".brzleague.chp"};
    for (const QString& name : usersFiles)
        folder.write(name, valid);
    // A directory with the league extension is not a file and is not counted.
    QDir(folder.path()).mkdir("folder.chp");

    ProgressWindow window;
    detect(&window);

    // Hidden files are files: the user's ".brzleague.chp" too.
    std::vector<std::pair<std::intptr_t, std::intptr_t>> expected;
    // The eight .chp files counted are a, b, c, d, e, f, .hidden and .brzleague. The .txt file,
    // the extensionless temporary and the directory are not. So each message pairs a position from
    // 1 to 8 with the total 8, files that fail to open included.
    for (std::intptr_t file = 1; file <= 8; ++file)
        expected.emplace_back(file, 8);
    EXPECT_EQ(window.received, expected);
    EXPECT_FALSE(QFile::exists(folder.filePath(".brzAb12Cd")));
    for (const QString& name : usersFiles)
        EXPECT_EQ(testsupport::readFile(folder.filePath(name)), valid) << name.toStdString();
    // Five open; names starting with a dot sort ahead of letters, which gives the order of the
    // cases below.
    ASSERT_EQ(fileNumber(), 5);
    const struct {
        std::uint16_t year;
        const char* country;
        const char* league;
        const char* fileName;
        std::uint16_t readOnly;
    } cases[] = {{2001, "Spain", "Primera", ".brzleague.chp", 0},
                 {2001, "Spain", "Primera", ".hidden.chp", 0},
                 {2001, "Spain", "Primera", "a.chp", 0},
                 {2002, "France", "Ligue 1", "b.chp", 0},
                 {2003, "Italy", "Serie A", "c.chp", 1}};
    for (std::uint16_t i = 0; i < 5; ++i) {
        const Entry found = entry(i + 1);
        EXPECT_EQ(found.firstYear, cases[i].year);
        EXPECT_EQ(found.secondYear, cases[i].year + 1);
        EXPECT_EQ(found.country, cases[i].country);
        EXPECT_EQ(found.league, cases[i].league);
        EXPECT_EQ(found.folder, dataFolder());
        EXPECT_EQ(found.fileName, cases[i].fileName);
        // Only c.chp, made read-only above, reports 1.
        EXPECT_EQ(found.readOnly, cases[i].readOnly);
    }

    // Outside the list nothing is written but read-only 0.
    for (std::uint16_t index : {0, 6}) {
        const Entry outside = entry(index);
        EXPECT_EQ(outside.country, "untouched");
        EXPECT_EQ(outside.fileName, "untouched");
        EXPECT_EQ(outside.firstYear, 0);
        EXPECT_EQ(outside.readOnly, 0);
    }
}

// A league built under a temporary's name is no league of the folder yet:
// not while its builder holds its temporary, nor once a killed builder left
// both, which the scan sweeps away.
TEST_F(DataFolderScanTest, LeavesOutALeagueBeingBuilt) {
    const QByteArray valid = saveLeague("a", 2001, "Spain", "Primera");
    // BuildingName holds a temporary name in the folder; while this object lives, the file under
    // that name must be neither listed nor removed.
    const platform::BuildingName building(folder.path());
    ASSERT_FALSE(building.path().isEmpty());
    folder.write(QFileInfo(building.path()).fileName(), valid);
    folder.write(".brzkilled", {});
    folder.write(".brzkilled.chp", valid);
    detect(nullptr);
    ASSERT_EQ(fileNumber(), 1);
    EXPECT_EQ(entry(1).fileName, "a.chp");
    EXPECT_TRUE(QFile::exists(building.path()));
    EXPECT_FALSE(QFile::exists(folder.filePath(".brzkilled.chp")));
}

// Any letter case of the extension, links to league files, and the order of
// the names with letter case ignored; a link to nothing is left out.
TEST_F(DataFolderScanTest, ListsLinksAndAnyLetterCaseInNameOrder) {
    saveLeague("b", 2002, "France", "Ligue 1");
    saveLeague("d", 2004, "Spain", "Primera");
    // Renamed so the extension is in upper case.
    QFile::rename(folder.filePath("d.chp"), folder.filePath("D.CHP"));
    saveLeague("linked", 2003, "Italy", "Serie A");
    QDir(folder.path()).mkdir("elsewhere");
    QFile::rename(folder.filePath("linked.chp"), folder.filePath("elsewhere/linked.chp"));
    // C.chp is a link to a league in a subfolder and is listed under the link's own name.
    QFile::link(folder.filePath("elsewhere/linked.chp"), folder.filePath("C.chp"));
    // a-broken.chp points at a file that does not exist.
    QFile::link(folder.filePath("missing.chp"), folder.filePath("a-broken.chp"));

    ProgressWindow window;
    detect(&window);

    ASSERT_EQ(fileNumber(), 3);
    // The last message reports 3 of 3, so the broken link is not even counted in the total.
    EXPECT_EQ(window.received.back(), std::make_pair(std::intptr_t{3}, std::intptr_t{3}));
    // The order b, C, D shows case is ignored: compared by byte value, D.CHP and C.chp would come
    // before b.chp.
    const std::pair<const char*, std::uint16_t> expected[] = {
        {"b.chp", 2002}, {"C.chp", 2003}, {"D.CHP", 2004}};
    for (std::uint16_t i = 0; i < 3; ++i) {
        EXPECT_EQ(entry(i + 1).fileName, expected[i].first);
        EXPECT_EQ(entry(i + 1).firstYear, expected[i].second);
    }
}

TEST_F(DataFolderScanTest, EmptyFolderGivesAnEmptyListWithoutProgress) {
    saveLeague("a", 2001, "Spain", "Primera");
    ProgressWindow window;
    detect(&window);
    ASSERT_EQ(fileNumber(), 1);

    QFile::remove(folder.filePath("a.chp"));
    // The second scan finds nothing and posts no progress, leaving only the single message from
    // the first scan.
    detect(&window);
    EXPECT_EQ(fileNumber(), 0);
    EXPECT_EQ(window.received.size(), 1u);
}

TEST_F(DataFolderScanTest, ScansWithItsOwnProgressWindowWithoutACallerWindow) {
    saveLeague("a", 2001, "Spain", "Primera");
    saveLeague("b", 2002, "France", "Ligue 1");
    // With no caller window the scan still completes and fills the list.
    detect(nullptr);
    EXPECT_EQ(fileNumber(), 2);
    EXPECT_EQ(entry(2).league, "Ligue 1");
}

// A league file whose name is another system's encoding ("été" in
// Windows-1252) is left out: decoded, its name would be that of the file
// named with U+FFFD in place of each stray byte, read twice over.
TEST_F(DataFolderScanTest, LeavesOutAFileWhoseNameIsNoUtf8) {
    saveLeague("x", 2001, "Spain", "Primera");
    const std::string top = folder.path().toStdString();
    // std::rename takes the raw bytes, which lets the new name be one that is not UTF-8.
    ASSERT_EQ(std::rename((top + "/x.chp").c_str(), (top + "/\xE9t\xE9.chp").c_str()), 0);
    saveLeague("\xEF\xBF\xBDt\xEF\xBF\xBD", 2002, "France", "Ligue 1");
    detect(nullptr);
    ASSERT_EQ(fileNumber(), 1);
    const Entry found = entry(1);
    EXPECT_EQ(found.league, "Ligue 1");
    // Only the league saved under the valid name is listed.
    EXPECT_EQ(found.fileName, "\xEF\xBF\xBDt\xEF\xBF\xBD.chp");
}

} // namespace
