/*
 * Exercises the blazon shared library directly through dlopen and dlsym. Each test loads
 * BrezolBlazon.so from the program folder and starts it, then opens a blazon file beside a league
 * file through SetFileName and works on the handle that call answers. ecuBytes builds blazon files
 * by hand from their layout: 22 little-endian sizes and 22 flag bytes, followed by the streams,
 * which bmpOf makes as BMP pictures. The tests cover round trips and refusals of damaged,
 * non-regular and oversized files. They also cover saves that fail, GIF conversion and handles
 * after a restart. Start comes before any other export and Stop before dlclose, which the fixture
 * keeps.
 */
#include "AddressSpaceCap.h"
#include "FileSizeLimit.h"
#include "FilesPastTheirLimit.h"
#include "GifFixture.h"
#include "NonRegularFiles.h"
#include "PathLimits.h"
#include "QtPrinters.h"
#include "TempFolder.h"
#include "TestPaths.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <string>

using testsupport::readFile;
using testsupport::TempFolder;

namespace {

// One 4-byte size and one flag byte per slot make the header 22 × 4 + 22 = 110 bytes.
constexpr int slotCount = 22;
constexpr int header = 110;

// Blazon file bytes built from the layout: sizes, flags, then the streams.
QByteArray ecuBytes(const std::vector<std::pair<int, QByteArray>>& streams,
                    const std::vector<int>& flags = {}, int sizeOverride = -1) {
    // Walks the slots in number order, so the data follows slot order whatever order the streams
    // list has; a slot with no stream gets size 0.
    QByteArray sizes, flagBytes(slotCount, '\0'), data;
    for (int slot = 1; slot <= slotCount; ++slot) {
        qint32 size = 0;
        for (const auto& [number, stream] : streams) {
            if (number == slot) {
                // sizeOverride states a false size in the header while the real stream bytes still
                // go in, for files whose stated size disagrees with their data.
                size = sizeOverride >= 0 ? sizeOverride : stream.size();
                data.append(stream);
            }
        }
        // Little-endian: a size of 0x0102 becomes the bytes 02 01 00 00.
        for (int i = 0; i < 4; ++i)
            sizes.append(char((size >> (8 * i)) & 0xFF));
    }
    // Slots count from 1, so slot 5 sets byte 4 of the flag block, which is file offset 88 + 4.
    for (int slot : flags)
        flagBytes[slot - 1] = 1;
    return sizes + flagBytes + data;
}

// A single-colour picture, 3 × 2 by default, encoded in memory as a BMP file, the stream form a
// slot holds.
QByteArray bmpOf(QRgb colour, QSize size = {3, 2}) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

class BlazonLibraryTest : public ::testing::Test {
protected:
    // argc and argv are static because Qt requires them to stay valid for the application's
    // lifetime; the application itself lives for the whole suite.
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "blazon_tests";
        static char* argv[] = {name, nullptr};
        static QGuiApplication app(argc, argv);
    }
    // RTLD_NOW resolves the library's symbols at load, so unresolved dependencies fail here with
    // dlerror's message.
    void SetUp() override {
        library = dlopen((testsupport::programDir() + "/BrezolBlazon.so").toStdString().c_str(),
                         RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library, nullptr) << dlerror();
        call<void (*)(const char*, const char*)>("Start")("Brezolant", "Ann");
    }
    void TearDown() override {
        call<void (*)()>("Stop")();
        dlclose(library);
    }
    // The cast is unchecked, so F must match the export's real signature.
    template <typename F> F call(const char* name) const {
        return reinterpret_cast<F>(dlsym(library, name));
    }
    // Opens the blazon file of a league file; answers Ok and the handle.
    std::pair<uint16_t, uint32_t> open(const QString& league) {
        uint32_t handle = 0;
        // 9 is neither 0 nor 1, the answers the tests expect, so an output the library leaves
        // unwritten shows up.
        uint16_t ok = 9;
        call<void (*)(const char*, uint16_t, const char*, const char*, uint16_t, uint16_t,
                      uint32_t*, uint16_t*)>("SetFileName")(league.toUtf8().constData(), 18, "x",
                                                            "y", 2001, 2002, &handle, &ok);
        return {ok, handle};
    }
    uint16_t save(uint32_t handle) { return call<uint16_t (*)(uint32_t)>("SaveFile")(handle); }
    uint16_t present(uint32_t handle, uint16_t slot) {
        uint16_t answer = 9;
        call<void (*)(uint32_t, uint16_t, uint16_t*)>("CheckBlazon")(handle, slot, &answer);
        return answer;
    }
    void setBlazon(uint32_t handle, uint16_t slot, const QString& file, uint16_t flag) {
        call<void (*)(uint32_t, uint16_t, const char*, uint16_t)>("SetBlazon")(
            handle, slot, file.toUtf8().constData(), flag);
    }
    // Start values that differ from any answer the tests expect, so a test can tell which outputs
    // GetBlazon left alone.
    struct Blazon {
        uint16_t ok = 7;
        std::string file = "untouched";
        uint16_t flag = 7;
    };
    Blazon get(uint32_t handle, uint16_t slot) {
        Blazon blazon;
        // GetBlazon receives a pointer to this caller buffer; the name is read back from the array
        // itself afterwards.
        char text[platform::nameBufferSize] = "untouched";
        char* buffer = text;
        call<void (*)(uint32_t, uint16_t, uint16_t*, char**, uint16_t*)>("GetBlazon")(
            handle, slot, &blazon.ok, &buffer, &blazon.flag);
        blazon.file = text;
        return blazon;
    }

    void* library = nullptr;
    // Each test gets its own temporary folder for the league, blazon and picture files.
    TempFolder folder;
};

TEST_F(BlazonLibraryTest, NewFileBesideTheLeagueSavesAsEmptySlots) {
    const auto [ok, handle] = open(folder.filePath("Liga.chp"));
    EXPECT_EQ(ok, 1);
    char text[platform::nameBufferSize] = "";
    char* buffer = text;
    call<void (*)(uint32_t, char**)>("GetFileName")(handle, &buffer);
    // The blazon file takes the league file's name and folder with its extension replaced:
    // Liga.chp gives Liga.ecu.
    EXPECT_EQ(QString(text), folder.filePath("Liga.ecu"));
    uint16_t count = 0;
    call<void (*)(uint32_t, uint16_t*)>("GetNumberBlazons")(handle, &count);
    EXPECT_EQ(count, slotCount);
    EXPECT_EQ(save(handle), 1);
    // Saving with every slot empty writes only the 110-byte header, all sizes and flags zero.
    EXPECT_EQ(readFile(folder.filePath("Liga.ecu")), QByteArray(header, '\0'));
    EXPECT_NE(open(folder.filePath("Liga.chp")).second, handle); // every open is its own
}

TEST_F(BlazonLibraryTest, HandFixtureReadsAndGifBlazonRoundTrips) {
    const QByteArray red = bmpOf(qRgb(255, 0, 0));
    folder.write("Liga.ecu", ecuBytes({{5, red}}, {5}));
    const auto [ok, handle] = open(folder.filePath("Liga.chp"));
    ASSERT_EQ(ok, 1);
    EXPECT_EQ(present(handle, 5), 1);
    EXPECT_EQ(present(handle, 3), 0);
    // Slots run from 1 to 22; slots 0 and 23 answer 0.
    EXPECT_EQ(present(handle, 0), 0);
    EXPECT_EQ(present(handle, 23), 0);
    const Blazon blazon = get(handle, 5);
    EXPECT_EQ(blazon.ok, 1);
    EXPECT_EQ(blazon.flag, 1);
    EXPECT_EQ(QImage(QString::fromStdString(blazon.file)).pixel(0, 0), qRgb(255, 0, 0));

    folder.write("crest.gif",
                 buildGif(4, 3, {qRgb(0, 0, 255), qRgb(0, 0, 0)}, 1, {{0, 0, 4, 3, 0}}));
    setBlazon(handle, 3, folder.filePath("crest.gif"), 2); // only 1 means transparent
    call<void (*)(uint32_t, uint16_t)>("RemoveBlazon")(handle, 5);
    EXPECT_EQ(save(handle), 1);

    const QByteArray bytes = readFile(folder.filePath("Liga.ecu"));
    qint32 size3 = 0;
    // Slot n's size lies at offset 4 × (n − 1), so slot 3's is bytes 8 to 11, read here high byte
    // first into a little-endian value.
    for (int i = 3; i >= 0; --i)
        size3 = (size3 << 8) | quint8(bytes[2 * 4 + i]);
    EXPECT_GT(size3, 0);
    // After slot 5's removal only slot 3 holds data, so the file is the header plus one stream,
    // and that stream starts with "BM": the GIF was stored as a BMP.
    EXPECT_EQ(bytes.size(), header + size3);
    EXPECT_EQ(bytes.mid(header, 2), "BM");
    // Bytes 0 to 7 are the empty sizes of slots 1 and 2; bytes 12 to 87 are those of slots 4 to
    // 22, 19 × 4 = 76 bytes.
    EXPECT_EQ(bytes.left(8), QByteArray(8, '\0'));
    EXPECT_EQ(bytes.mid(12, 88 - 12), QByteArray(76, '\0'));
    EXPECT_EQ(bytes[88 + 4], '\x01'); // the removed slot keeps its flag

    const auto [ok2, reopened] = open(folder.filePath("Liga.chp"));
    ASSERT_EQ(ok2, 1);
    const Blazon gif = get(reopened, 3);
    // Set with flag 2, read back as 0.
    EXPECT_EQ(gif.flag, 0);
    // (3, 2) is the far corner of the 4 × 3 GIF, filled blue.
    EXPECT_EQ(QImage(QString::fromStdString(gif.file)).pixel(3, 2), qRgb(0, 0, 255));
    EXPECT_EQ(present(reopened, 5), 0);
}

TEST_F(BlazonLibraryTest, EmptySlotsAndUnknownHandlesLeaveOutputsAlone) {
    const auto [ok, handle] = open(folder.filePath("Liga.chp"));
    const Blazon empty = get(handle, 4);
    EXPECT_EQ(empty.ok, 0);
    EXPECT_EQ(empty.file, "untouched");
    EXPECT_EQ(empty.flag, 7);
    // A handle that no open answered: GetBlazon and SaveFile both answer 0.
    EXPECT_EQ(get(handle + 100, 1).ok, 0);
    EXPECT_EQ(save(handle + 100), 0);
    call<void (*)(uint32_t)>("FreeFile")(handle);
    // After FreeFile the handle is unknown, so CheckBlazon answers 0.
    EXPECT_EQ(present(handle, 1), 0);
}

TEST_F(BlazonLibraryTest, EmptyLeagueNameGivesAFileWithoutSlots) {
    const auto [ok, handle] = open(QString());
    EXPECT_EQ(ok, 1);
    uint16_t count = 9;
    call<void (*)(uint32_t, uint16_t*)>("GetNumberBlazons")(handle, &count);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(save(handle), 1);
}

TEST_F(BlazonLibraryTest, BadFilesAreRefusedAndKeptWhole) {
    const QByteArray red = bmpOf(qRgb(255, 0, 0));
    QByteArray damaged = red;
    damaged.truncate(red.size() - 4);
    // The rows of a 100 x 100 picture cut to 16 bytes, the file header's size
    // field made to agree.
    QByteArray rowsMissing = bmpOf(qRgb(1, 2, 3), {100, 100}).left(54 + 16);
    rowsMissing.replace(2, 4, QByteArray("\x46\x00\x00\x00", 4));
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"truncated header", ecuBytes({}).left(60)},
        {"size past the end", ecuBytes({{2, red}}, {}, red.size() + 1)},
        {"negative size", ecuBytes({{2, red}}, {}, 0x7FFFFFFF).replace(4, 4, "\xff\xff\xff\xff")},
        {"damaged BMP", ecuBytes({{2, QByteArray(damaged).append("????")}})
                            .replace(header + 2, 4, QByteArray("\xff\xff\x00\x00", 4))},
        // 250 bytes whose picture states 9,240,578 x 2 pixels.
        {"picture bomb", readFile(testsupport::fixturePath("blazons/bomb.ecu"))},
        {"rows missing", ecuBytes({{2, rowsMissing}})},
        {"wider than a blazon", ecuBytes({{2, bmpOf(qRgb(1, 2, 3), {1025, 1})}})},
    };
    for (const auto& bad : cases) {
        const QString path = folder.write(QStringLiteral("Bad.ecu"), bad.bytes);
        // A refusal must set ok to 0 and leave the handle at 12345.
        uint32_t handle = 12345;
        uint16_t ok = 9;
        call<void (*)(const char*, uint16_t, const char*, const char*, uint16_t, uint16_t,
                      uint32_t*, uint16_t*)>("SetFileName")(
            folder.filePath("Bad.chp").toUtf8().constData(), 0, "", "", 0, 0, &handle, &ok);
        EXPECT_EQ(ok, 0) << bad.name;
        EXPECT_EQ(handle, 12345u) << bad.name;
        // A refused file is not rewritten.
        EXPECT_EQ(readFile(path), bad.bytes) << bad.name;
    }
}

TEST_F(BlazonLibraryTest, FailedSaveKeepsTheOldFileAndAnswersZero) {
    const QByteArray old = ecuBytes({{1, bmpOf(qRgb(1, 2, 3))}});
    folder.write("Liga.ecu", old);
    const auto [ok, handle] = open(folder.filePath("Liga.chp"));
    QImage big(200, 200, QImage::Format_RGB32);
    big.fill(Qt::green);
    big.save(folder.filePath("big.bmp"), "BMP");
    setBlazon(handle, 2, folder.filePath("big.bmp"), 1);
    {
        // Only inside this block, files are limited to the old file's size plus 100 bytes, too
        // little for the 200 × 200 blazon, so the save answers 0.
        testsupport::FileSizeLimit limit(old.size() + 100);
        EXPECT_EQ(save(handle), 0);
    }
    // The failed save leaves the old file byte for byte.
    EXPECT_EQ(readFile(folder.filePath("Liga.ecu")), old);
}

TEST_F(BlazonLibraryTest, BitmapFileNamesKeepTheirCaseAndGifsAreConverted) {
    auto convert = [&](const QString& name) {
        // The export reads the name from the buffer and may write another one back into it, so the
        // buffer is filled first and read afterwards.
        char text[platform::nameBufferSize] = {};
        qstrncpy(text, name.toUtf8().constData(), sizeof text);
        char* buffer = text;
        uint16_t ok = 9;
        call<void (*)(char**, uint16_t*)>("GetBitmapFileName")(&buffer, &ok);
        return std::pair<uint16_t, QString>(ok, QString::fromUtf8(text));
    };
    EXPECT_EQ(convert("/tmp/Crest.bmp").first, 0); // no blazon file open yet
    open(folder.filePath("Liga.chp"));
    EXPECT_EQ(convert("/tmp/Crest.bmp"), std::make_pair(uint16_t(1), QString("/tmp/Crest.bmp")));
    EXPECT_EQ(convert("/tmp/Crest.bmp.old").first, 1); // ".bmp" anywhere counts
    EXPECT_EQ(convert("/tmp/Crest.png"), std::make_pair(uint16_t(0), QString("/tmp/Crest.png")));
    folder.write("Crest.GIF", buildGif(2, 2, {qRgb(9, 8, 7), qRgb(0, 0, 0)}, 1, {{0, 0, 2, 2, 0}}));
    const auto [ok, bitmap] = convert(folder.filePath("Crest.GIF"));
    EXPECT_EQ(ok, 1);
    // A GIF is converted into a new BMP file whose name starts with "scr".
    EXPECT_TRUE(QFileInfo(bitmap).fileName().startsWith("scr"));
    EXPECT_EQ(QImage(bitmap).pixel(1, 1), qRgb(9, 8, 7));
    EXPECT_NE(convert(folder.filePath("Crest.GIF")).second, bitmap); // a new name each time
    folder.write("Bad.gif", "GIF89a broken");
    EXPECT_EQ(convert(folder.filePath("Bad.gif")).first, 0);
    QFile::copy(testsupport::fixturePath("picture/bomb.gif"), folder.filePath("Bomb.gif"));
    EXPECT_EQ(convert(folder.filePath("Bomb.gif")).first, 0);
    folder.write("Large.gif",
                 buildGif(1025, 1, {qRgb(9, 8, 7), qRgb(0, 0, 0)}, 1, {{0, 0, 1025, 1, 0}}));
    // 1025 pixels is one past the largest blazon width.
    EXPECT_EQ(convert(folder.filePath("Large.gif")).first, 0);
    // A good picture in a 30 MB file: refused on its size alone.
    EXPECT_EQ(convert(writePaddedGif(folder.filePath("Padded.gif"), 30'000'000)).first, 0);
    EXPECT_EQ(convert(writePaddedGif(folder.filePath("Padded.gif"), 1000)).first, 1);
}

// A blazon file or a picture that is a device or a FIFO is refused unread and
// without waiting: no blazon file opened, no blazon set, no bitmap given.
TEST_F(BlazonLibraryTest, FilesThatAreNotRegularAreRefusedUnread) {
    const std::pair<uint16_t, uint32_t> league = open(folder.filePath("Liga.chp"));
    ASSERT_EQ(league.first, 1);
    const uint32_t handle = league.second;
    // Each entry pairs a file name with a check that answers true if the library accepted the
    // file; the test's own comment states that every check must answer false for a device or a
    // FIFO.
    testsupport::expectEachRefusesNonRegularFiles({
        {"Liga.ecu",
         [&](const QString& path) {
             return open(QFileInfo(path).path() + QStringLiteral("/Liga.chp")).first != 0;
         }},
        {"Crest.bmp",
         [&](const QString& path) {
             setBlazon(handle, 3, path, 1);
             return present(handle, 3) != 0;
         }},
        {"Crest.gif",
         [&](const QString& path) {
             char text[platform::nameBufferSize] = {};
             qstrncpy(text, path.toUtf8().constData(), sizeof text);
             char* buffer = text;
             uint16_t ok = 9;
             call<void (*)(char**, uint16_t*)>("GetBitmapFileName")(&buffer, &ok);
             return ok != 0;
         }},
    });
}

// A slot holds a blazon of at most 1024 x 1024 pixels as a BMP stream: 4 MiB
// of pixels at 32 bits, the format's deepest, behind its headers (file header
// 14 bytes, info header 124 at the largest, colour masks or table), which
// take less than 2 KB. A blazon file can hold no more than its header and 22
// such streams.
constexpr qint64 largestStream = 1024 * 1024 * 4 + 2048;
// 110 + 22 × (4,194,304 + 2,048) = 110 + 92,319,744 = 92,319,854 bytes.
constexpr qint64 largestBlazonFile = header + slotCount * largestStream;

// A file stating more than any blazon file holds is refused unread.
TEST_F(BlazonLibraryTest, AFileLargerThanAnyBlazonFileIsRefusedUnread) {
    testsupport::expectEachRefusesFilesPastItsLimit({
        {"Liga.ecu", largestBlazonFile, ecuBytes({{2, bmpOf(qRgb(255, 0, 0))}}),
         [&](const QString& path) {
             const auto [ok, handle] = open(QFileInfo(path).path() + QStringLiteral("/Liga.chp"));
             // True only if the file opened and slot 2 holds its blazon.
             return ok != 0 && present(handle, 2) != 0;
         }},
    });
}

// A file at the bound is taken, and read no further than its header says:
// one of zeros, 22 empty slots, opens within a few megabytes of memory, not
// a copy of the file.
TEST_F(BlazonLibraryTest, AFileAtTheBoundIsReadAsFarAsItsHeaderSays) {
    const QString path = folder.write("Liga.ecu", {});
    // A file exactly at the bound, all zeros, so its header states 22 empty slots and nothing past
    // byte 110 needs reading.
    ASSERT_TRUE(QFile::resize(path, largestBlazonFile));
    std::pair<uint16_t, uint32_t> opened;
    {
        // The address space is capped at 32 MiB while the file opens, far below the roughly 92 MB
        // a full copy of the file would need.
        const testsupport::AddressSpaceCap cap(32 * 1024 * 1024);
        opened = open(folder.filePath("Liga.chp"));
    }
    ASSERT_EQ(opened.first, 1);
    for (uint16_t slot : {1, 22})
        EXPECT_EQ(present(opened.second, slot), 0);
}

// The largest blazons, with alpha, saved into the first and the last slot
// read back: the bound holds what the library writes.
TEST_F(BlazonLibraryTest, TheLargestBlazonsReadBack) {
    // 1024 × 1024 is the largest blazon, and ARGB32 keeps the alpha, making the BMP 32 bits deep,
    // the size largestStream allows for.
    QImage largest(1024, 1024, QImage::Format_ARGB32);
    largest.fill(qRgba(10, 20, 30, 128));
    ASSERT_TRUE(largest.save(folder.filePath("large.bmp"), "BMP"));
    const uint32_t handle = open(folder.filePath("Liga.chp")).second;
    for (uint16_t slot : {1, 22})
        setBlazon(handle, slot, folder.filePath("large.bmp"), 0);
    ASSERT_EQ(save(handle), 1);
    // Two such streams and the header stay within the bound's arithmetic.
    EXPECT_LE(QFileInfo(folder.filePath("Liga.ecu")).size(), header + 2 * largestStream);
    const auto [ok, reopened] = open(folder.filePath("Liga.chp"));
    ASSERT_EQ(ok, 1);
    for (uint16_t slot : {1, 22})
        EXPECT_EQ(present(reopened, slot), 1) << slot;
}

TEST_F(BlazonLibraryTest, HandlesAreNotReusedAfterARestart) {
    const uint32_t first = open(folder.filePath("Liga.chp")).second;
    call<void (*)()>("Stop")();
    EXPECT_EQ(open(folder.filePath("Liga.chp")).first, 0); // stopped
    call<void (*)(const char*, const char*)>("Start")("Brezolant", "Ann");
    const uint32_t second = open(folder.filePath("Liga.chp")).second;
    // After the restart the new open answers a different handle, and the old one is unknown.
    EXPECT_NE(second, first);
    EXPECT_EQ(present(first, 1), 0);
}

} // namespace
