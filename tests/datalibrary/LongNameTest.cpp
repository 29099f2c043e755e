// File and folder names past 255 bytes cross the data library's exports
// whole, in the callers' name buffers; a name the system cannot take is
// refused whole, nothing written.
#include "DataLibraryHost.h"
#include "DeepFolder.h"
#include "TempFolder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>

namespace {

using H = std::uint32_t;
using SaveAs = std::uint8_t (*)(H, const char*);

class LongNameTest : public ::testing::Test {
protected:
    // Every test leaves the shared host stopped, even when an assertion ends it early.
    void TearDown() override { host.stop(); }

    QStringList files(const QString& in) const {
        // Hidden files count too, sorted by name, so any stray file written shows up.
        return QDir(in).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    DataLibraryHost& host = DataLibraryHost::instance();
    testsupport::TempFolder folder;
};

TEST_F(LongNameTest, ADataFolderOfTwoHundredSixtyBytesAndItsLeaguesCrossWhole) {
    const QString deep = testsupport::makeDeepFolder(folder.path(), 260);
    const std::string dataFolder = deep.toStdString() + "/";
    host.start(dataFolder);
    EXPECT_EQ(host.folderName(1), dataFolder);
    const H league = host.create(4, 6);
    ASSERT_NE(league, 0u);
    GuardedName created;
    host.fn<void (*)(H, char**)>("GetLeagueFileName")(league, created.reference());
    // The guard bytes behind the name buffer must be unchanged after the export writes the long
    // name.
    EXPECT_TRUE(created.intact());
    EXPECT_EQ(created.text(), dataFolder + "liga.chp");
    ASSERT_EQ(host.fn<std::uint8_t (*)(H)>("SaveFile")(league), 1);

    // Two names of 277 bytes (more under a long temporary folder) alike in
    // their first 255 are two files.
    const int bytes = std::max(277, int(dataFolder.size()) + 22);
    const int stem = bytes - int(dataFolder.size()) - 4 - 2;
    const QString first = deep + u'/' + testsupport::greekName(stem) + QStringLiteral("β.chp");
    const QString second = deep + u'/' + testsupport::greekName(stem) + QStringLiteral("γ.chp");
    ASSERT_EQ(first.toUtf8().size(), bytes);
    // The two names differ only in the letter before .chp, so cut at 255 bytes they are equal.
    ASSERT_EQ(first.toUtf8().left(255), second.toUtf8().left(255));
    EXPECT_EQ(host.fn<SaveAs>("SaveAsFile")(league, first.toUtf8().constData()), 1);
    EXPECT_EQ(host.fn<SaveAs>("SaveAsFile")(league, second.toUtf8().constData()), 1);
    host.free(league);
    // Both saves made their own file beside liga.chp; had the names been cut at 255 bytes, the
    // second save would have overwritten the first.
    EXPECT_EQ(files(deep), (QStringList{QStringLiteral("liga.chp"), QFileInfo(first).fileName(),
                                        QFileInfo(second).fileName()}));
    const H reopened = host.open(first.toStdString());
    EXPECT_NE(reopened, 0u);
    host.free(reopened);

    // The scan answers the folder and each file name whole.
    host.fn<void (*)(void*)>("DetectFiles")(nullptr);
    std::uint16_t count = 0;
    host.fn<void (*)(std::uint16_t*)>("GetFileNumber")(&count);
    ASSERT_EQ(count, 3);
    QStringList scanned;
    // File indices run from 1 to the count.
    for (std::uint16_t index = 1; index <= count; ++index) {
        std::uint16_t firstYear = 0, secondYear = 0, readOnly = 0;
        // Country and league get 256-byte text buffers; the folder and file name get path-sized
        // ones, whose guards are checked below.
        GuardedBuffer country, name;
        GuardedName scannedFolder, fileName;
        host.fn<void (*)(std::uint16_t, std::uint16_t*, std::uint16_t*, char*, char*, char*, char*,
                         std::uint16_t*)>("GetFileName")(
            index, &firstYear, &secondYear, country.data(), name.data(), scannedFolder.data(),
            fileName.data(), &readOnly);
        EXPECT_TRUE(scannedFolder.intact() && fileName.intact());
        EXPECT_EQ(scannedFolder.text(), dataFolder);
        scanned << QFileInfo(QString::fromStdString(fileName.text())).fileName();
    }
    scanned.sort();
    EXPECT_EQ(scanned, files(deep));
}

TEST_F(LongNameTest, ANameTheSystemCannotTakeIsRefusedWholeAndTheLeagueKeepsItsOwn) {
    host.start(folder.path().toStdString() + "/");
    const H league = host.create(4, 6);
    ASSERT_NE(league, 0u);
    ASSERT_EQ(host.fn<std::uint8_t (*)(H)>("SaveFile")(league), 1);
    const QString deep = testsupport::makeDeepFolder(folder.path(), 4000);
    // The 50-byte parts are only appended to the text, never made, until the path reaches at least
    // 4100 bytes.
    std::string pastThePath = deep.toStdString();
    while (pastThePath.size() < 4100)
        pastThePath += "/" + std::string(50, 'p');
    for (const std::string& refused :
         {folder.path().toStdString() + "/" + std::string(252, 'n') + ".chp", pastThePath}) {
        EXPECT_EQ(host.fn<SaveAs>("SaveAsFile")(league, refused.c_str()), 0) << refused.size();
        GuardedName kept;
        host.fn<void (*)(H, char**)>("GetLeagueFileName")(league, kept.reference());
        // After each refusal the league still answers its own file name.
        EXPECT_EQ(kept.text(), folder.filePath(QStringLiteral("liga.chp")).toStdString());
    }
    // Neither refusal wrote a file.
    EXPECT_EQ(files(folder.path()), QStringList{QStringLiteral("liga.chp")});
    EXPECT_EQ(files(deep), QStringList());
    host.free(league);
}

} // namespace
