#include "FileName.h"
#include "CodePage.h"
#include "ExportBuffer.h"
#include "IniFile.h"
#include "PathLimits.h"
#include "ScriptNames.h"
#include "TempFolder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <string_view>
#include <sys/stat.h>
#include <vector>

TEST(FileName, NamesOfEveryScriptCrossAsTheFileSystemsBytesAndLeadToTheirFile) {
    const testsupport::TempFolder folder;
    for (const QString& name : testsupport::scriptNames()) {
        const QString path = folder.filePath(name + QStringLiteral(".chp"));
        const std::string bytes = platform::toFileName(path);
        EXPECT_EQ(QByteArray::fromStdString(bytes), path.toUtf8()) << bytes;
        EXPECT_EQ(platform::fromFileName(bytes), path);
        // The bytes open the file that the name made.
        folder.write(name + QStringLiteral(".chp"), "league");
        QFile byBytes(QString::fromStdString(bytes));
        EXPECT_TRUE(byBytes.open(QIODevice::ReadOnly)) << bytes;
        EXPECT_EQ(byBytes.readAll(), "league");
    }
}

TEST(FileName, AFolderKeptInAnIniFileReadsBackWholeAndAnEarlierVersionsReadsToo) {
    const testsupport::TempFolder folder;
    const QString path = folder.filePath(QStringLiteral("settings.ini"));
    for (const QString& name : testsupport::scriptNames()) {
        platform::IniFile ini(path);
        const QString stored = QStringLiteral("/home/") + name + QStringLiteral("/Brezolant/");
        ASSERT_TRUE(ini.writeFileName(QStringLiteral("Folder"), QStringLiteral("Data"), stored));
        EXPECT_EQ(
            platform::IniFile(path).readFileName(QStringLiteral("Folder"), QStringLiteral("Data")),
            stored);
    }
    // What an earlier version wrote: the Windows-1252 bytes of the name.
    const QString western = QStringLiteral("/home/") + testsupport::westernName();
    folder.write(QStringLiteral("earlier.ini"),
                 QByteArray("[Folder]\nData=") +
                     QByteArray::fromStdString(platform::toAnsi(western)) + "\n");
    EXPECT_EQ(platform::IniFile(folder.filePath(QStringLiteral("earlier.ini")))
                  .readFileName(QStringLiteral("Folder"), QStringLiteral("Data")),
              western);
}

TEST(FileName, ANameCrossesWholeUpToTheSystemsPathLimitAndIsRefusedWholePastIt) {
    std::vector<char> buffer(platform::nameBufferSize, 'x');
    // 2047 Greek letters take 4094 bytes: they fit with the terminating zero.
    const QString fits = QString(2047, QChar(0x03A9));
    ASSERT_TRUE(exportbuffer::copyName(buffer.data(), fits));
    EXPECT_EQ(exportbuffer::nameOf(buffer.data()), fits);
    // One more takes 4096 bytes: no room for the zero, and a cut would end
    // inside a letter.
    std::fill(buffer.begin(), buffer.end(), 'x');
    EXPECT_FALSE(exportbuffer::copyName(buffer.data(), fits + QChar(0x03A9)));
    EXPECT_STREQ(buffer.data(), "");
    // A caller's name not ended within its buffer is no name, never a cut one.
    std::vector<char> unended(platform::nameBufferSize + 1, 'a');
    unended.back() = '\0';
    EXPECT_EQ(exportbuffer::nameOf(unended.data()), QString());
}

TEST(FileName, TheSystemTakesANameUpToItsLimitsForAPathAndForOneName) {
    const auto path = [](int bytes) {
        std::string made;
        while (int(made.size()) < bytes)
            made += '/' + std::string(std::min<std::size_t>(200, bytes - made.size() - 1), 'a');
        return made;
    };
    const std::string greek256 = platform::toFileName(QString(128, QChar(0x03A9)));
    const struct {
        std::string name;
        bool taken;
    } cases[] = {
        {"/tmp/" + std::string(255, 'a'), true},
        {"/tmp/" + std::string(256, 'a') + "/b", false},
        {"/tmp/" + greek256, false},
        {"/tmp/" + greek256.substr(0, 254) + ".c", false},
        {path(4095), true},
        {path(4096), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::fitsTheSystem(c.name), c.taken) << c.name.size();
}

// A name that is no UTF-8 (broken, cut or overlong sequences) is told from one
// that is, and shown with only its stray bytes and control characters escaped.
TEST(FileName, ANameThatIsNoUtf8IsToldAndShownWithItsBytesEscaped) {
    const struct {
        std::string_view bytes;
        bool utf8;
        const char* shown;
    } cases[] = {
        {"/home/\xCE\xB1\xCE\xB2/", true, "/home/αβ/"},
        {"/home/\xE9t\xE9/", false, "/home/\\xE9t\\xE9/"},
        {"\xCE\xB1\xE9\xF0\x9F\x98\x80", false, "α\\xE9😀"},
        {"cut\xCE", false, "cut\\xCE"},
        {"over\xC0\xAFlong", false, "over\\xC0\\xAFlong"},
        {"", true, ""},
        {"line\nbreak\ttab\x7F\xC2\x85.chp", true, "line\\x0Abreak\\x09tab\\x7F\\xC2\\x85.chp"},
        {"\x1B[31m\xE9", false, "\\x1B[31m\\xE9"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::isUtf8(c.bytes), c.utf8) << c.shown;
        EXPECT_EQ(platform::shownFileName(c.bytes), QString::fromUtf8(c.shown));
    }
}

// A name that cannot be opened for its bytes: given as those bytes, or as a
// file dialog hands it over (each stray byte read as U+FFFD), it is shown as
// the disk holds it; a name that leads to a file, or to nothing so named, is
// no such name. A decoded name that leads to a folder an earlier version made
// under it, beside one so named on the disk, is named with it: which of the
// two is meant cannot be told.
TEST(FileName, ANameThatIsNoUtf8IsShownAsTheDiskHoldsItHoweverItIsGiven) {
    const testsupport::TempFolder folder;
    const std::string top = platform::toFileName(folder.path());
    const std::string onDisk = top + "/\xE9t\xE9";
    ASSERT_EQ(::mkdir(onDisk.c_str(), 0700), 0);
    const std::string decoded = top + "/\xEF\xBF\xBDt\xEF\xBF\xBD";
    folder.write(QStringLiteral("\uFFFDb.chp"), "league");
    const std::string twins = top + "/twins";
    ASSERT_EQ(::mkdir(twins.c_str(), 0700), 0);
    ASSERT_EQ(::mkdir((twins + "/\xE9t\xE9").c_str(), 0700), 0);
    ASSERT_TRUE(QDir().mkpath(folder.filePath(QStringLiteral("twins/\uFFFDt\uFFFD"))));
    folder.write(QStringLiteral("twins/\uFFFDt\uFFFD/x.l98"), "league");
    const QString shown = folder.path() + QStringLiteral("/\\xE9t\\xE9");
    const QString decodedTwin = folder.path() + QStringLiteral("/twins/\uFFFDt\uFFFD");
    const QString twinOnDisk = folder.path() + QStringLiteral("/twins/\\xE9t\\xE9");
    const struct {
        std::string name;
        QStringList shown;
    } cases[] = {
        {onDisk + "/x.l98", {shown + QStringLiteral("/x.l98")}},
        {decoded + "/x.l98", {shown + QStringLiteral("/x.l98")}},
        {decoded + "/", {shown + u'/'}},
        {decoded, {shown}},
        {top + "/\xEF\xBF\xBD"
               "b.chp",
         {}},
        {top + "/\xEF\xBF\xBD\xEF\xBF\xBD/x", {}},
        {top + "/\xC3\xA9t\xC3\xA9/x", {}},
        {top, {}},
        {twins + "/\xEF\xBF\xBDt\xEF\xBF\xBD/x.l98",
         {decodedTwin + QStringLiteral("/x.l98"), twinOnDisk + QStringLiteral("/x.l98")}},
        {twins + "/\xEF\xBF\xBDt\xEF\xBF\xBD/y.l98",
         {decodedTwin + QStringLiteral("/y.l98"), twinOnDisk + QStringLiteral("/y.l98")}},
        {twins + "/\xE9t\xE9/x.l98", {twinOnDisk + QStringLiteral("/x.l98")}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::unopenableNames(c.name), c.shown) << c.name;
}
