/*
 * Loads the picture-export library the way the program binds it and calls its C exports directly.
 * save() wraps the Save export: a source path, which may be a printf-style pattern with a frame
 * count, a destination, an INI-like option text, and a status word these tests expect as 1 on
 * success and 0 on failure. Sources are BMPs drawn into a temporary folder; results are read back
 * with QImageReader, or with giflib through GifFile to see frames, palettes and transparency.
 */
#include "Library.h"
#include "LibraryResolver.h"
#include "TempFolder.h"
#include "TestPaths.h"

#include <gif_lib.h>
#include <gtest/gtest.h>
#include <memory>
#include <QColor>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>

namespace {

using SaveFunction = void (*)(const char*, uint16_t, const char*, const char*, uint16_t*);

// brezolpict.so as the program binds it.
class PictFormatTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An assertion in SetUp ends the test before any call goes through an unloaded library.
        ASSERT_TRUE(module_.isLoaded()) << module_.errorString().toStdString();
    }

    uint16_t save(const QString& source, uint16_t count, const QString& destination,
                  const char* options = "") {
        // Preset to 7 so a Save that never writes the status matches neither 1 nor 0.
        uint16_t status = 7;
        module_.function<SaveFunction>("Save")(source.toLocal8Bit().constData(), count,
                                               destination.toLocal8Bit().constData(), options,
                                               &status);
        return status;
    }
    // A picture with a red left half and a blue right half.
    QString writeSource(const QString& name, const QColor& mark = Qt::red) {
        // 40 x 30, blue, with the left 20 columns in the mark colour; tests sample (5, 5) for the
        // mark and (35, 5) for blue.
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QPainter(&image).fillRect(0, 0, 20, 30, mark);
        const QString path = folder_.filePath(name);
        image.save(path, "BMP");
        return path;
    }

    platform::Library module_{
        platform::resolveLibraryPath("brezolpict.dll", testsupport::programDir())};
    testsupport::TempFolder folder_;
};

// Holds a giflib handle closed by DGifCloseFile; gif is null if opening or reading every frame
// fails, which tests check before use.
struct GifFile {
    std::unique_ptr<GifFileType, void (*)(GifFileType*)> gif{
        nullptr, [](GifFileType* g) { DGifCloseFile(g, nullptr); }};
    explicit GifFile(const QString& path) {
        int error = 0;
        gif.reset(DGifOpenFileName(path.toLocal8Bit().constData(), &error));
        if (gif && DGifSlurp(gif.get()) != GIF_OK)
            gif.reset();
    }
    // Uses the frame's own colour map, else the global one; the raster is row-major, so (35, 5) in
    // a 40-wide frame is index 235.
    QRgb pixel(int frame, int x, int y) const {
        const SavedImage& image = gif->SavedImages[frame];
        const ColorMapObject* map =
            image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
        const GifColorType c = map->Colors[image.RasterBits[y * image.ImageDesc.Width + x]];
        return qRgb(c.Red, c.Green, c.Blue);
    }
    // giflib sets TransparentColor to -1 when the frame has no transparency.
    int transparentIndex(int frame) const {
        GraphicsControlBlock control{};
        DGifSavedExtensionToGCB(gif.get(), frame, &control);
        return control.TransparentColor;
    }
};

TEST_F(PictFormatTest, ExportsAndFormatList) {
    for (const char* name : {"GetInterfaceNumber", "GetVersion", "Start", "Stop", "SetLanguage",
                             "GetFormatNumber", "GetFormatName", "Save"})
        EXPECT_NE(module_.symbol(name), nullptr) << name;
    uint16_t number = 0, major = 0, minor = 0, release = 0, count = 0;
    module_.function<void (*)(uint16_t*)>("GetInterfaceNumber")(&number);
    module_.function<void (*)(uint16_t*, uint16_t*, uint16_t*)>("GetVersion")(&major, &minor,
                                                                              &release);
    module_.function<void (*)(uint16_t*)>("GetFormatNumber")(&count);
    EXPECT_EQ(number, 1);
    // The version is compared as major * 256 + minor, so 1.0 is 256.
    EXPECT_GE(major * 256 + minor, 1 * 256 + 0);
    ASSERT_EQ(count, 4);
    QStringList entries;
    // Indexes 0 and count + 1 = 5 lie outside the list and must yield empty names; the buffer
    // starts as "x" so an untouched buffer cannot pass as empty.
    for (uint16_t index = 0; index <= count + 1; ++index) {
        char buffer[256] = "x";
        char* text = buffer;
        module_.function<void (*)(uint16_t, char**)>("GetFormatName")(index, &text);
        entries << QString::fromLatin1(buffer);
    }
    EXPECT_EQ(entries.first(), "");
    EXPECT_EQ(entries.last(), "");
    // The program's default extension is the text after the first bar of entry 1.
    EXPECT_EQ(entries[1].section('|', 1), "*.bmp");
    for (const char* pattern : {"*.png", "*.jpg", "*.gif"})
        EXPECT_TRUE(entries.join('|').contains(pattern)) << pattern;
}

TEST_F(PictFormatTest, EachFormatOpensInAnIndependentReader) {
    const QString source = writeSource("source.bmp");
    // The format follows the extension in any case, or the save dialog's index when the extension
    // is unknown.
    const struct {
        const char* name;
        const char* options;
        QByteArray format; // as QImageReader names it; "gif" is read with giflib
    } cases[] = {
        {"out.bmp", "", "bmp"},
        {"out.PNG", "", "png"},
        {"out.jpeg", "[Format]\nCompression=90", "jpeg"},
        {"out.jpg", "", "jpeg"},
        {"out.gif", "", "gif"},
        {"chosen.out", "[Format]Index=2", "png"}, // the index of the save dialog
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString destination = folder_.filePath(c.name);
        ASSERT_EQ(save(source, 1, destination, c.options), 1);
        if (c.format == "gif") {
            const GifFile gif(destination);
            ASSERT_TRUE(gif.gif);
            EXPECT_EQ(gif.gif->SWidth, 40);
            EXPECT_EQ(gif.gif->ImageCount, 1);
            EXPECT_EQ(gif.pixel(0, 5, 5), qRgb(255, 0, 0));
            EXPECT_EQ(gif.pixel(0, 35, 5), qRgb(0, 0, 255));
            continue;
        }
        QImageReader reader(destination);
        // The format is taken from the file's bytes, not its name.
        reader.setDecideFormatFromContent(true);
        EXPECT_EQ(reader.format(), c.format);
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(image.size(), QSize(40, 30));
        // A tolerance of 8 covers JPEG loss.
        EXPECT_LT(std::abs(qRed(image.pixel(5, 5)) - 255), 8);
        EXPECT_LT(std::abs(qBlue(image.pixel(35, 5)) - 255), 8);
    }
}

TEST_F(PictFormatTest, JpegQualityFromTheOptions) {
    // A noisy picture makes file size depend on quality: 10 must give a smaller file than 95.
    QImage noisy(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            noisy.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x ^ y) * 4 % 256));
    const QString source = folder_.filePath("noisy.bmp");
    noisy.save(source, "BMP");
    ASSERT_EQ(save(source, 1, folder_.filePath("low.jpg"), "[Format]\nCompression=10"), 1);
    ASSERT_EQ(save(source, 1, folder_.filePath("high.jpg"), "[Format]\nCompression=95"), 1);
    EXPECT_LT(QFile(folder_.filePath("low.jpg")).size(),
              QFile(folder_.filePath("high.jpg")).size());
}

TEST_F(PictFormatTest, FramesAndTransparency) {
    // The last "%d" is the frame's number; the folder's own is part of its name.
    ASSERT_TRUE(QDir(folder_.path()).mkpath("%d %s %%"));
    for (int n = 1; n <= 3; ++n)
        writeSource(QString("%d %s %%/frame%1.bmp").arg(n), QColor::fromHsv(n * 100, 255, 255));
    const QString pattern = folder_.filePath("%d %s %%/frame%d.bmp");
    // Pixels of the options' colour (a Windows colour value: 0x00BBGGRR) are transparent.
    const QString blue = QString::number(0xFF0000);
    // 0xFF0000 as 0x00BBGGRR is blue, the right half of every frame.
    const QByteArray options = ("[Transparent]\nSet=1\nColor=" + blue).toLatin1();

    ASSERT_EQ(save(pattern, 3, folder_.filePath("anim.gif"), options.constData()), 1);
    const GifFile gif(folder_.filePath("anim.gif"));
    ASSERT_TRUE(gif.gif);
    ASSERT_EQ(gif.gif->ImageCount, 3);
    for (int frame = 0; frame < 3; ++frame) {
        // Frame n is drawn in hue n * 100, so frame index f shows hue (f + 1) * 100.
        EXPECT_EQ(gif.pixel(frame, 5, 5), QColor::fromHsv((frame + 1) * 100, 255, 255).rgb());
        const int index = gif.transparentIndex(frame);
        ASSERT_GE(index, 0);
        // Pixel (35, 5), raster index 5 * 40 + 35 = 235, is blue and must use the transparent
        // index.
        EXPECT_EQ(gif.gif->SavedImages[frame].RasterBits[5 * 40 + 35], index);
    }

    // A format of one picture gets the first frame.
    ASSERT_EQ(save(pattern, 3, folder_.filePath("first.png"), options.constData()), 1);
    const QImage png(folder_.filePath("first.png"));
    EXPECT_EQ(png.pixel(5, 5), QColor::fromHsv(100, 255, 255).rgb());
    // The blue half becomes fully transparent in the PNG too.
    EXPECT_EQ(qAlpha(png.pixel(35, 5)), 0);
}

TEST_F(PictFormatTest, FailuresLeaveTheDestinationAlone) {
    const QString source = writeSource("source.bmp");
    const QString kept = folder_.write("kept.png", "old bytes");
    // Missing source, missing frames, unknown extension and zero frames each give status 0.
    EXPECT_EQ(save(folder_.filePath("missing.bmp"), 1, kept), 0);
    EXPECT_EQ(save(folder_.filePath("frame%d.bmp"), 2, folder_.filePath("anim.gif")), 0);
    EXPECT_EQ(save(source, 1, folder_.filePath("out.xyz")), 0);
    EXPECT_EQ(save(source, 0, folder_.filePath("none.png")), 0);
    // A BMP stating 2000 x 2000 pixels with 16 bytes of them is refused, not filled in.
    QByteArray cut;
    QDataStream header(&cut, QIODevice::WriteOnly);
    header.setByteOrder(QDataStream::LittleEndian);
    header.writeRawData("BM", 2);
    // A 54-byte header: file size 70, pixel offset 54, 40-byte info block, 2000 x 2000, one plane,
    // 24 bits, no compression; such a picture needs 12,000,000 bytes of pixels.
    header << quint32(54 + 16) << quint32(0) << quint32(54) << quint32(40) << qint32(2000)
           << qint32(2000) << quint16(1) << quint16(24) << quint32(0) << quint32(0) << qint32(0)
           << qint32(0) << quint32(0) << quint32(0);
    cut.append(16, '\x7f');
    EXPECT_EQ(save(folder_.write("cut.bmp", cut), 1, kept), 0);
    // A GIF whose first image states 4 x 4 on a screen 44,036 pixels wide.
    const QByteArray wide = QByteArray::fromBase64(
        "R0lGODlhBKwEAIEDAP8AAAAA/wD/AAkJCSH5BAAKAP8ALAAAAAAEAAQAAAAABAgQIECAAAECBQAh+QQBCgABACwBAAEA"
        "AgACAAACA1QYFQA7");
    EXPECT_EQ(save(folder_.write("wide.gif", wide), 1, kept), 0);
    // After all the failures the existing file is unchanged and no new destination was created.
    EXPECT_EQ(testsupport::readFile(kept), "old bytes");
    EXPECT_FALSE(QFile::exists(folder_.filePath("out.xyz")));
    EXPECT_FALSE(QFile::exists(folder_.filePath("anim.gif")));
}

} // namespace
