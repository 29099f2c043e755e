/*
 * Tests for TFlagProc, which keeps a catalogue of country flags, and for the picture and flag-file
 * readers it relies on. The fixture points the settings location at one temporary folder and
 * builds a Flags folder inside another, so each test starts with an empty catalogue. Tests write
 * BMP or GIF pictures, flag files and settings entries first, then open a processor. Opening after
 * the files are written matters, because the tests expect the processor to pick up what is already
 * there. Catalogue indices and frame numbers are 1-based, and an index out of range gives an empty
 * or failed result.
 */
#include "FlagProc.h"
#include "BmpStream.h"
#include "FilesPastTheirLimit.h"
#include "FlagFile.h"
#include "FlagPreview.h"
#include "GifFixture.h"
#include "GifPicture.h"
#include "IniFile.h"
#include "NonRegularFiles.h"
#include "QtPrinters.h"
#include "ReadWatch.h"
#include "TempFolder.h"
#include "TestPaths.h"

#include <gtest/gtest.h>
#include <memory>
#include <QDir>
#include <QFile>
#include <QImage>

using testsupport::readFile;
using testsupport::TempFolder;

namespace {

// Serves both as the settings key read through IniFile and as the first argument of every
// TFlagProc, so the test's settings and the processor's settings are the same entries.
const QString key = QStringLiteral("Brezolant/FlagTest");

class FlagProcTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Sends every settings write, the processor's included, into the per-test config folder
        // rather than the user's real configuration.
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        QDir().mkpath(flags());
    }
    // Ends in a slash so callers can append a file name with plain concatenation.
    QString flags() const { return root.filePath(QStringLiteral("Flags")) + QLatin1Char('/'); }
    // Each call builds a fresh processor; tests that call it twice use that to check what was kept
    // between runs.
    std::unique_ptr<TFlagProc> open() {
        return std::make_unique<TFlagProc>(key, QStringLiteral("Brezolant"), QStringLiteral("Ann"),
                                           flags());
    }
    platform::IniFile settings() const { return platform::IniFile::settingsKey(key); }
    // A picture whose column x has the colour (x, y, 7): frames can be told apart.
    QString picture(const QString& name, int width, int height,
                    QImage::Format format = QImage::Format_RGB32) const {
        // The picture is always drawn as RGB32 and only converted on save, so Indexed8 gives a
        // palette BMP with the same colours. Because red and green are the column and row, a test
        // can find which part of a strip a frame came from.
        QImage image(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, qRgb(x, y, 7));
        const QString path = root.filePath(name);
        image.convertToFormat(format).save(path, "BMP");
        return path;
    }
    QString flagFile(const QString& name) const {
        TFlagFileData data;
        // An 8 x 4 strip with every other TFlagFileData field left at its default; the QFile
        // closes when it goes out of scope, before any processor reads it.
        data.picture = readFile(picture(QStringLiteral("strip.bmp"), 8, 4));
        const QString path = flags() + name;
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(FlagFile::serialize(data));
        return path;
    }

    TempFolder config;
    TempFolder root;
};

// The setting France names Other.FGC, so that file counts as France and is not listed again under
// its own name. Gone names a file that does not exist and is dropped. That leaves France first,
// then the two scanned files under their names without extension and with their case kept.
TEST_F(FlagProcTest, RegistryEntriesComeFirstThenTheScanCaseKept) {
    flagFile(QStringLiteral("france.fgc"));
    flagFile(QStringLiteral("Other.FGC"));
    settings().writeString(QStringLiteral("Drapeaux"), QStringLiteral("France"),
                           QStringLiteral("Other.FGC"));
    settings().writeString(QStringLiteral("Drapeaux"), QStringLiteral("Gone"),
                           QStringLiteral("gone.fgc"));
    {
        auto proc = open();
        ASSERT_EQ(proc->GetCount(), 3);
        EXPECT_EQ(proc->GetCountry(1), "France");
        EXPECT_EQ(proc->GetFileName(1), "Other.FGC");
        EXPECT_EQ(proc->GetCountry(2), "Other");
        EXPECT_EQ(proc->GetCountry(3), "france");
        EXPECT_EQ(proc->GetCountry(4), "");
        EXPECT_EQ(proc->GetFileName(0), "");
        proc->RemoveEntry(QStringLiteral("France"));
        EXPECT_EQ(proc->GetCountry(1), "Other");
        EXPECT_EQ(proc->GetCountry(2), "france");
    }
    // The destruction wrote the catalogue: the missing file's value is gone.
    EXPECT_EQ(settings().keys(QStringLiteral("Drapeaux")), QStringList({"Other", "france"}));
}

TEST_F(FlagProcTest, NumberedBmpFramesMakeOneStrip) {
    picture(QStringLiteral("wave1.bmp"), 10, 6);
    picture(QStringLiteral("wave2.bmp"), 10, 6);
    picture(QStringLiteral("wave3.bmp"), 10, 6);
    auto proc = open();
    EXPECT_EQ(proc->CreateFlag(QStringLiteral("Espagne"), root.filePath("wave1.bmp"), 1),
              "Espagne.fgc");
    EXPECT_EQ(proc->GetNumberAnimation(QStringLiteral("Espagne")), 3);
    EXPECT_EQ(proc->GetCopyright(QStringLiteral("Espagne")), "Brezolant - Ann");
    const auto data = FlagFile::parse(readFile(flags() + "Espagne.fgc"));
    ASSERT_TRUE(data);
    EXPECT_FALSE(data->gif); // 24-bit pictures stay BMP
    EXPECT_TRUE(data->transparent);
    EXPECT_EQ(settings().readString("Drapeaux", "Espagne"), "Espagne.fgc");

    // All three source pictures are identical, so each frame must be the full 10 x 6 picture, with
    // its corner at (9, 5, 7).
    for (int n = 1; n <= 3; ++n) {
        const auto frame = proc->GetAnimation(QStringLiteral("Espagne"), n);
        ASSERT_TRUE(frame.ok);
        EXPECT_TRUE(frame.transparent);
        const QImage image(frame.fileName);
        EXPECT_EQ(image.size(), QSize(10, 6));
        EXPECT_EQ(image.pixel(9, 5), qRgb(9, 5, 7)) << n; // each frame is its own picture
    }
    // Frame numbers run from 1 to the count, so 0 and 4 are both out of range.
    EXPECT_FALSE(proc->GetAnimation(QStringLiteral("Espagne"), 0).ok);
    EXPECT_FALSE(proc->GetAnimation(QStringLiteral("Espagne"), 4).ok);

    // A picture whose name does not end in 1 is a single frame.
    picture(QStringLiteral("still.bmp"), 10, 6);
    proc->CreateFlag(QStringLiteral("France"), root.filePath("still.bmp"), 0);
    EXPECT_EQ(proc->GetNumberAnimation(QStringLiteral("France")), 1);
}

TEST_F(FlagProcTest, PalettePicturesAreKeptAsGifAndReadBack) {
    // Indexed8 makes the source a palette BMP, which the flag is expected to store as GIF rather
    // than BMP.
    picture(QStringLiteral("pal.bmp"), 12, 5, QImage::Format_Indexed8);
    auto proc = open();
    proc->CreateFlag(QStringLiteral("Grèce"), root.filePath("pal.bmp"), 0);
    const auto data = FlagFile::parse(readFile(flags() + "Grèce.fgc"));
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->gif);
    const auto frame = proc->GetAnimation(QStringLiteral("Grèce"), 1);
    ASSERT_TRUE(frame.ok);
    // The far corner is compared with the source, so the GIF round trip must keep both the colour
    // and the position.
    EXPECT_EQ(QImage(frame.fileName).pixel(11, 4), QImage(root.filePath("pal.bmp")).pixel(11, 4));
}

// The strip is 100 pixels wide with 3 frames, so each frame is 100 / 3 = 33 columns wide and the
// last column is dropped. Frame n starts at column (n - 1) * 33, so its left pixel has red 0, 33
// or 66.
TEST_F(FlagProcTest, FramesAreTheStripWidthDividedByTheCount) {
    TFlagFileData data;
    data.frameCount = 3;
    data.picture = readFile(picture(QStringLiteral("hundred.bmp"), 100, 2));
    QFile file(flags() + "Autriche.fgc");
    file.open(QIODevice::WriteOnly);
    file.write(FlagFile::serialize(data));
    file.close();
    settings().writeString(QStringLiteral("Drapeaux"), QStringLiteral("Autriche"),
                           QStringLiteral("Autriche.fgc"));
    auto proc = open();
    for (int n = 1; n <= 3; ++n) {
        const QImage frame(proc->GetAnimation(QStringLiteral("Autriche"), n).fileName);
        EXPECT_EQ(frame.width(), 33);
        EXPECT_EQ(qRed(frame.pixel(0, 0)), (n - 1) * 33);
    }
}

TEST_F(FlagProcTest, VersionZeroFilesAreRead) {
    QByteArray bytes("\x01\x00", 2);
    bytes.append(4, '\0').append(QByteArray("Old").leftJustified(40, '\0'));
    bytes.append(QByteArray("Old").leftJustified(40, '\0'));
    bytes.append('\x01').append('\x02').append('\x00');
    bytes.append(readFile(picture(QStringLiteral("v0.bmp"), 8, 3)));
    QFile file(flags() + "Portugal.fgc");
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    file.close();
    auto proc = open();
    EXPECT_EQ(proc->GetNumberAnimation(QStringLiteral("Portugal")), 2);
    EXPECT_EQ(proc->GetCopyright(QStringLiteral("Portugal")), "Old - Old");
    const auto frame = proc->GetAnimation(QStringLiteral("Portugal"), 2);
    ASSERT_TRUE(frame.ok);
    EXPECT_TRUE(frame.transparent);
    // The 8-wide strip holds 2 frames of 4 columns, so frame 2 begins at column 4 and its corner
    // is (4, 0, 7).
    EXPECT_EQ(QImage(frame.fileName).pixel(0, 0), qRgb(4, 0, 7));
}

TEST_F(FlagProcTest, AnimatedGifBecomesFramesDrawnOverEachOther) {
    const std::vector<QRgb> palette = {qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 255, 0),
                                       qRgb(9, 9, 9)};
    // Frame 2 draws a 2 x 2 green block at (1, 1) whose transparent pixels keep frame 1.
    root.write(
        QStringLiteral("anim.gif"),
        buildGif(4, 4, palette, 3, {{0, 0, 4, 4, 0, -1}, {1, 1, 2, 2, 2, 1}, {0, 0, 4, 4, 1, 1}}));
    auto proc = open();
    EXPECT_EQ(proc->CreateFlag(QStringLiteral("France"), root.filePath("anim.gif"), 1),
              "France.fgc");
    EXPECT_EQ(proc->GetNumberAnimation(QStringLiteral("France")), 3);
    const QImage second(proc->GetAnimation(QStringLiteral("France"), 2).fileName);
    // Frame 2 covers only the block from (1, 1), so (0, 0) must still be frame 1's red: each frame
    // is drawn over the one before it, not over a blank canvas.
    EXPECT_EQ(second.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(second.pixel(1, 1), qRgb(0, 255, 0));
    // The third image is all transparent index: frame 2 shows through.
    const QImage third(proc->GetAnimation(QStringLiteral("France"), 3).fileName);
    EXPECT_EQ(third.pixel(1, 1), qRgb(0, 255, 0));
    // The GIF's background colour is the stored transparent colour.
    EXPECT_EQ(FlagFile::parse(readFile(flags() + "France.fgc"))->transparentColour, 0x090909u);
    // The temporary frames are gone.
    EXPECT_FALSE(QFile::exists(QFileInfo(proc->WriteFrame(1).fileName).path() + "/anim1.bmp"));
}

// Every bad source must make CreateFlag return an empty name and leave the earlier France.fgc byte
// for byte as it was. The final count of 1 shows the catalogue still holds the good single-frame
// flag.
TEST_F(FlagProcTest, DamagedPicturesMakeNoFlagAndKeepTheOldOne) {
    picture(QStringLiteral("good.bmp"), 6, 4);
    auto proc = open();
    proc->CreateFlag(QStringLiteral("France"), root.filePath("good.bmp"), 0);
    const QByteArray before = readFile(flags() + "France.fgc");
    QByteArray bmp = readFile(root.filePath("good.bmp"));
    // Cutting the last 10 bytes leaves a valid BMP header, so the loss can only be found while
    // reading the pixels.
    root.write(QStringLiteral("cut.bmp"), bmp.left(bmp.size() - 10));
    QByteArray gif = buildGif(4, 4, {qRgb(1, 2, 3), qRgb(4, 5, 6)}, 0, {{0, 0, 4, 4, 1}});
    root.write(QStringLiteral("cut.gif"), gif.left(gif.size() / 2));
    root.write(QStringLiteral("text.bmp"), "not a picture");
    // Pictures past what a flag may be: one states 8000 x 8000 pixels in 49
    // bytes, the others are whole.
    QFile::copy(testsupport::fixturePath("picture/bomb.gif"), root.filePath("bomb.gif"));
    root.write(QStringLiteral("large.gif"),
               buildGif(2048, 2048, {qRgb(1, 2, 3), qRgb(4, 5, 6)}, 0, {{0, 0, 2048, 2048, 1}}));
    // A single row only 1025 pixels wide, so only the width is too large, not the file size.
    picture(QStringLiteral("wide.bmp"), 1025, 1);
    for (const char* bad :
         {"cut.bmp", "cut.gif", "text.bmp", "missing.bmp", "bomb.gif", "large.gif", "wide.bmp"}) {
        EXPECT_EQ(proc->CreateFlag(QStringLiteral("France"), root.filePath(bad), 1), "") << bad;
        EXPECT_EQ(readFile(flags() + "France.fgc"), before) << bad;
    }
    EXPECT_EQ(proc->GetNumberAnimation(QStringLiteral("France")), 1);
}

// A 30 MB GIF is no flag: a good picture at its start, refused on its size
// alone, before it is read; the same picture at its own size makes the flag.
TEST_F(FlagProcTest, AGifPastThePictureFileLimitIsRefusedOnItsSize) {
    // The 30 000 000-byte file is past the 25 MB limit named in the expected error. ReadWatch
    // shows the refusal comes from the size alone, before any byte is read.
    const QString large = writePaddedGif(root.filePath(QStringLiteral("large.gif")), 30'000'000);
    ASSERT_FALSE(large.isEmpty());
    picture::GifPicture gif;
    const testsupport::ReadWatch watch(large);
    EXPECT_FALSE(gif.load(large, picture::flagFrameLimit));
    EXPECT_EQ(gif.errorString(), QStringLiteral("GIF file larger than 25 MB"));
    EXPECT_FALSE(watch.wasRead());
    auto proc = open();
    EXPECT_EQ(proc->CreateFlag(QStringLiteral("France"), large, 0), "");
    EXPECT_FALSE(QFile::exists(flags() + "France.fgc"));

    const QString small = writePaddedGif(root.filePath(QStringLiteral("small.gif")), 1000);
    // The same picture padded only to 1000 bytes loads, so the size was the only reason for the
    // first refusal.
    EXPECT_TRUE(gif.load(small, picture::flagFrameLimit)) << gif.errorString().toStdString();
    EXPECT_EQ(proc->CreateFlag(QStringLiteral("France"), small, 0), "France.fgc");
}

// A BMP holding more bytes than any frame's pixels take is refused unread;
// the same picture at its own size is a frame.
TEST_F(FlagProcTest, ABmpPastWhatAFrameTakesIsRefusedOnItsSize) {
    // The 2 x 2 BMP loads first; resizing it to 8 << 20 = 8 388 608 bytes is what makes the later
    // load fail, and it fails without reading the file.
    const QString large = picture(QStringLiteral("large.bmp"), 2, 2);
    EXPECT_TRUE(picture::loadBmpFile(large, picture::flagFrameLimit));
    ASSERT_TRUE(QFile::resize(large, 8 << 20));
    const testsupport::ReadWatch watch(large);
    EXPECT_FALSE(picture::loadBmpFile(large, picture::flagFrameLimit));
    EXPECT_FALSE(watch.wasRead());
}

TEST_F(FlagProcTest, UnreadableFlagFilesGiveNoFlag) {
    // Each damaged case starts from a good file so that only one thing differs. Cut keeps 50
    // bytes, Kind changes the first byte, Zero clears byte 90, and Picture cuts the last 20 bytes.
    // Bomb keeps the first 92 bytes and appends the bomb fixture; Frame too wide is a whole file
    // whose single frame is 1025 pixels wide.
    const QByteArray good = readFile(flagFile(QStringLiteral("good.fgc")));
    QByteArray damagedPicture = good;
    damagedPicture.truncate(good.size() - 20);
    // One frame 1025 pixels wide.
    TFlagFileData wideFrame;
    wideFrame.picture = readFile(picture(QStringLiteral("wide.bmp"), 1025, 1));
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"Cut", good.left(50)},
        {"Kind", QByteArray(good).replace(0, 1, "\x02")},
        {"Zero", QByteArray(good).replace(90, 1, QByteArray(1, '\0'))},
        {"Picture", damagedPicture},
        {"Bomb",
         QByteArray(good.left(92)).append(readFile(testsupport::fixturePath("picture/bomb.bmp")))},
        {"Frame too wide", FlagFile::serialize(wideFrame)}};
    // Each QFile is destroyed at the end of its iteration, which flushes it before the processor
    // scans the folder.
    for (const auto& bad : cases) {
        QFile file(flags() + bad.name + ".fgc");
        file.open(QIODevice::WriteOnly);
        file.write(bad.bytes);
    }
    auto proc = open();
    for (const auto& bad : cases) {
        EXPECT_EQ(proc->GetNumberAnimation(bad.name), 0) << bad.name;
        EXPECT_EQ(proc->GetCopyright(bad.name), "") << bad.name;
        EXPECT_FALSE(proc->GetAnimation(bad.name, 1).ok) << bad.name;
    }
}

TEST_F(FlagProcTest, FrameCountsStopAtWhatTheFileHolds) {
    // One more 1 x 1 frame than a flag file may hold, numbered from f1 on, so CreateFlag's
    // numbered-frame search finds them all and the count must stop at maximumFrames.
    for (int n = 1; n <= FlagFile::maximumFrames + 1; ++n)
        picture(QStringLiteral("f%1.bmp").arg(n), 1, 1);
    auto proc = open();
    proc->CreateFlag(QStringLiteral("Many"), root.filePath("f1.bmp"), 0);
    EXPECT_EQ(proc->GetNumberAnimation(QStringLiteral("Many")), FlagFile::maximumFrames);
}

TEST_F(FlagProcTest, ACountryNameCannotLeaveTheFlagsFolderOrHideItsFlag) {
    picture(QStringLiteral("p.bmp"), 4, 4);
    auto proc = open();
    // The leading dot, the tab and the newline each become an underscore, so the name cannot hide
    // the file or break a line.
    EXPECT_EQ(proc->CreateFlag(QStringLiteral(".Ti\tmor\n"), root.filePath("p.bmp"), 0),
              "_Ti_mor_.fgc");
    const QString file = proc->CreateFlag(QStringLiteral("../Escape"), root.filePath("p.bmp"), 0);
    // The slash becomes an underscore and so does the leading dot, while the middle dot stays. The
    // file therefore lands in Flags and not in root, the folder "../" would reach, yet the country
    // is still found by its original name.
    EXPECT_EQ(file, "_._Escape.fgc");
    EXPECT_TRUE(QFile::exists(flags() + file));
    EXPECT_FALSE(QFile::exists(root.filePath("Escape.fgc")));
    EXPECT_EQ(proc->GetNumberAnimation(QStringLiteral("../Escape")), 1);
}

TEST_F(FlagProcTest, AFlagChosenElsewhereIsCopiedIntoTheFlagsFolder) {
    TFlagFileData data;
    data.frameCount = 2;
    data.picture = readFile(picture(QStringLiteral("two.bmp"), 8, 4));
    const QString outside = root.write(QStringLiteral("mine.fgc"), FlagFile::serialize(data));
    root.write(QStringLiteral("broken.fgc"), "\x01\x01");
    {
        auto proc = open();
        // A two-byte file is not a valid flag, so SetFlag must give the country no file.
        proc->SetFlag(QStringLiteral("Allemagne"), root.filePath("broken.fgc"));
        EXPECT_EQ(proc->FileOfCountry(QStringLiteral("Allemagne")), "");
        proc->SetFlag(QStringLiteral("Allemagne"), outside);
        EXPECT_EQ(proc->FileOfCountry(QStringLiteral("Allemagne")), "Allemagne.fgc");
        // The outside file is copied unchanged into Flags under the country's name, and it
        // survives both a rescan and a new processor.
        EXPECT_EQ(readFile(flags() + "Allemagne.fgc"), readFile(outside));
        proc->Rebuild();
        EXPECT_EQ(proc->GetNumberAnimation(QStringLiteral("Allemagne")), 2);
    }
    EXPECT_EQ(open()->GetNumberAnimation(QStringLiteral("Allemagne")), 2);
}

TEST_F(FlagProcTest, ADeletedFlagStaysDeletedAfterTheRescan) {
    flagFile(QStringLiteral("Espagne.fgc"));
    flagFile(QStringLiteral("shared.fgc"));
    auto proc = open();
    proc->SetFlag(QStringLiteral("Italie"), QStringLiteral("shared.fgc"));
    EXPECT_EQ(proc->GetNumberAnimation(QStringLiteral("Espagne")), 1);
    // An empty path deletes the country's flag. Espagne.fgc is named after Espagne, but Italie's
    // shared.fgc is not, so a rescan must not bring either country back.
    proc->SetFlag(QStringLiteral("Espagne"), QString());
    proc->SetFlag(QStringLiteral("Italie"), QString());
    EXPECT_EQ(proc->GetNumberAnimation(QStringLiteral("Espagne")), 0);
    proc->Rebuild();
    EXPECT_EQ(proc->GetNumberAnimation(QStringLiteral("Espagne")), 0);
    EXPECT_FALSE(proc->GetAnimation(QStringLiteral("Espagne"), 1).ok);
    EXPECT_EQ(proc->GetNumberAnimation(QStringLiteral("Italie")), 0);
    // A file not named after the deleted country stays for its own name.
    EXPECT_TRUE(QFile::exists(flags() + "shared.fgc"));
}

// A flag file put into the folder during the run gives its count and its
// frames once the folder is scanned again.
TEST_F(FlagProcTest, AFlagAddedDuringTheRunIsFoundAfterTheRescan) {
    // No flag exists when the processor opens; only Rebuild makes the file written afterwards
    // visible.
    const QString espagne = QStringLiteral("Espagne");
    auto proc = open();
    EXPECT_EQ(proc->GetNumberAnimation(espagne), 0);
    flagFile(QStringLiteral("Espagne.fgc"));
    proc->Rebuild();
    EXPECT_TRUE(proc->GetAnimation(espagne, 1).ok);
    EXPECT_EQ(proc->GetNumberAnimation(espagne), 1);
}

// Changing the transparency of a country without a flag leaves it the
// current country with no flag, not the one read before.
TEST_F(FlagProcTest, ACountryWithoutAFlagDoesNotTakeTheFlagReadBefore) {
    // Reading Espagne first leaves it as the processor's most recent flag, and the checks on
    // Nowhere show that this flag is not reused.
    flagFile(QStringLiteral("Espagne.fgc"));
    auto proc = open();
    ASSERT_TRUE(proc->GetAnimation(QStringLiteral("Espagne"), 1).ok);
    proc->ModifyTransparentFlag(QStringLiteral("Nowhere"), 1);
    EXPECT_EQ(proc->GetNumberAnimation(QStringLiteral("Nowhere")), 0);
    EXPECT_FALSE(proc->GetAnimation(QStringLiteral("Nowhere"), 1).ok);
    EXPECT_EQ(proc->GetCopyright(QStringLiteral("Nowhere")), "");
}

TEST_F(FlagProcTest, OlderSettingsFormIsConvertedIntoFlagFiles) {
    picture(QStringLiteral("legacy.bmp"), 5, 5);
    auto ini = settings();
    ini.writeInteger("Drapeaux", "Nombre", 2);
    ini.writeFileName("Drapeaux", "Bitmap1", root.filePath("legacy.bmp"));
    ini.writeString("Drapeaux", "Pays1", "Belgique");
    ini.writeInteger("Drapeaux", "Transparent1", 1);
    ini.writeString("Drapeaux", "Pays2", "Nowhere");
    auto proc = open();
    EXPECT_EQ(proc->GetCopyright(QStringLiteral("Belgique")), "Brezolant - Brezolant");
    const auto frame = proc->GetAnimation(QStringLiteral("Belgique"), 1);
    EXPECT_TRUE(frame.ok && frame.transparent);
    EXPECT_EQ(settings().keys("Drapeaux"), QStringList({"Belgique"}));
}

TEST_F(FlagProcTest, TransparencyIsChangedInTheFile) {
    const QString path = flagFile(QStringLiteral("Espagne.fgc"));
    auto proc = open();
    // The byte at transparencyOffset goes to 1 for argument 1 and to 0 for argument 2, and the
    // stored flag file itself changes.
    proc->ModifyTransparentFlag(QStringLiteral("Espagne"), 1);
    EXPECT_EQ(readFile(path).at(FlagFile::transparencyOffset), '\x01');
    EXPECT_TRUE(proc->GetAnimation(QStringLiteral("Espagne"), 1).transparent);
    proc->ModifyTransparentFlag(QStringLiteral("Espagne"), 2);
    EXPECT_EQ(readFile(path).at(FlagFile::transparencyOffset), '\x00');
}

TEST_F(FlagProcTest, CountryListIsSortedAndNotCleared) {
    auto proc = open();
    // Lines may end in CRLF or LF. The lists add up across calls, a missing file adds nothing, and
    // the order ignores case, which puts allemagne before Espagne.
    proc->ReadCountryList(root.write(QStringLiteral("a.txt"), "France\r\nallemagne\r\n"));
    proc->ReadCountryList(root.write(QStringLiteral("b.txt"), "Espagne\n"));
    proc->ReadCountryList(root.filePath(QStringLiteral("missing.txt")));
    ASSERT_EQ(proc->GetCountryListCount(), 3);
    EXPECT_EQ(proc->GetCountryListItem(1), "allemagne");
    EXPECT_EQ(proc->GetCountryListItem(2), "Espagne");
    EXPECT_EQ(proc->GetCountryListItem(3), "France");
    EXPECT_EQ(proc->GetCountryListItem(4), "");
}

// A flag file larger than the header and the largest strip is refused
// unread, by each reader of flag files: no flag, no copy, no change; so is a
// country list past a few megabytes.
TEST_F(FlagProcTest, AFileLargerThanAnyFlagFileIsRefusedUnread) {
    auto proc = open();
    TFlagFileData data;
    data.picture = readFile(picture(QStringLiteral("strip.bmp"), 8, 4));
    const QByteArray flag = FlagFile::serialize(data);
    settings().writeString(QStringLiteral("Drapeaux"), QStringLiteral("Autriche"),
                           QStringLiteral("Autriche.fgc"));
    // Each entry gives a file name, a size limit, contents that are accepted at a normal size, and
    // a reader that returns whether it accepted the file.
    testsupport::expectEachRefusesFilesPastItsLimit({
        {"flag.fgc", FlagFile::sizeLimit, flag,
         [&](const QString& path) { return proc->ReadFlagFile(path); }},
        {"mine.fgc", FlagFile::sizeLimit, flag,
         [&](const QString& path) {
             proc->SetFlag(QStringLiteral("Italie"), path);
             return !proc->FileOfCountry(QStringLiteral("Italie")).isEmpty();
         }},
        // The host's country list, some kilobytes.
        {"countries.txt", 4 * 1024 * 1024, "France\n",
         [&](const QString& path) {
             proc->ReadCountryList(path);
             return proc->GetCountryListCount() > 0;
         }},
    });
    // The flags folder's own file, past the limit, is neither read nor changed.
    const QString own = flags() + "Autriche.fgc";
    QFile file(own);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The empty file is resized to one byte past sizeLimit, so only its size can make it
    // unacceptable.
    ASSERT_TRUE(QFile::resize(own, FlagFile::sizeLimit + 1));
    const testsupport::ReadWatch watch(own);
    auto reopened = open();
    EXPECT_EQ(reopened->GetNumberAnimation(QStringLiteral("Autriche")), 0);
    reopened->ModifyTransparentFlag(QStringLiteral("Autriche"), 1);
    // Neither the scan at opening nor the transparency change may read the file, and its size must
    // stay sizeLimit + 1.
    EXPECT_FALSE(watch.wasRead());
    EXPECT_EQ(QFileInfo(own).size(), FlagFile::sizeLimit + 1);
}

// A picture, flag file or country list that is a device or a FIFO is
// refused unread: no flag, frame or country, and no wait on the FIFO.
TEST_F(FlagProcTest, OutsideFilesThatAreNotRegularAreRefusedUnread) {
    // Both the processor and a preview are checked, with a GIF and a BMP each, and so are flag
    // files and the country list. Each lambda returns true only when something was accepted.
    auto proc = open();
    TFlagPreview preview;
    const auto created = [&](const QString& path) {
        return !proc->CreateFlag(QStringLiteral("France"), path, 0).isEmpty();
    };
    const auto previewed = [&](const QString& path) {
        preview.loadPicture(path);
        return preview.count() > 0;
    };
    testsupport::expectEachRefusesNonRegularFiles({
        {"flag.gif", created},
        {"flag.bmp", created},
        {"flag.gif", previewed},
        {"flag.bmp", previewed},
        {"flag.fgc", [&](const QString& path) { return proc->ReadFlagFile(path); }},
        {"flag.fgc",
         [&](const QString& path) {
             proc->SetFlag(QStringLiteral("Italie"), path);
             return !proc->FileOfCountry(QStringLiteral("Italie")).isEmpty();
         }},
        {"countries.txt",
         [&](const QString& path) {
             proc->ReadCountryList(path);
             return proc->GetCountryListCount() > 0;
         }},
    });
    // No refused picture may have left a France flag behind.
    EXPECT_FALSE(QFile::exists(flags() + "France.fgc"));
}

} // namespace
