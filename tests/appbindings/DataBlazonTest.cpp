/*
 * Starts the blazon library as the host would, through HostBlazons, and drives it through the data
 * library's TGestBlazons binding, which reaches the same loaded instance. Before the host's Start
 * every call answers false; after it, a blazon is set from a bitmap file, saved, read back fitted
 * and transparent, then removed.
 */
#include "GestBlazons.h"
#include "Library.h"
#include "LibraryResolver.h"
#include "ProgramFolder.h"
#include "TempFolder.h"
#include "TestPaths.h"

#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QImage>

namespace {

// The blazon library as the host starts it; the data library's binding
// reaches the same loaded instance.
class HostBlazons {
public:
    // The comma operator sets the program folder first, because the member is built before the
    // constructor body runs and the path is resolved against that folder.
    HostBlazons()
        : library_((platform::setProgramFolder(testsupport::programDir()),
                    platform::resolveLibraryPath(QStringLiteral("brezolblazon.dll"),
                                                 testsupport::programDir()))) {}
    // Clears the program folder so later tests do not inherit it.
    ~HostBlazons() { platform::setProgramFolder(QString()); }
    void start() {
        // The host's own Start, called through the library's export.
        library_.function<void (*)(const char*, const char*)>("Start")("Brezolant", "");
    }
    void stop() { library_.function<void (*)()>("Stop")(); }

private:
    platform::Library library_;
};

} // namespace

TEST(DataLibraryBlazons, UsableButSilentUntilTheHostStartsTheLibrary) {
    HostBlazons host;
    // The binding loads and is valid even though the library has not been started.
    const TGestBlazons blazons;
    ASSERT_TRUE(blazons.IsValid());
    testsupport::TempFolder folder;
    TGestBlazons::Handle handle = 0;
    // Without the host's Start, opening a league's blazon file fails and the handle stays
    // unusable.
    EXPECT_FALSE(blazons.SetFileName(folder.filePath("l.chp").toStdString(), 2, "France", "L1",
                                     2023, 2024, handle));
    std::string name = folder.filePath("x.bmp").toStdString();
    EXPECT_FALSE(blazons.GetBitmapFileName(name));
    EXPECT_FALSE(blazons.SaveFile(handle));
}

TEST(DataLibraryBlazons, SetSaveAndRemoveABlazon) {
    // Static so the one QGuiApplication, needed to read and draw images, outlives the test and is
    // built only once per process.
    static int argc = 1;
    static char arg[] = "datablazon_tests";
    static char* argv[] = {arg, nullptr};
    static QGuiApplication application(argc, argv);
    HostBlazons host;
    host.start();
    const TGestBlazons blazons;
    testsupport::TempFolder folder;
    TGestBlazons::Handle handle = 0;
    ASSERT_TRUE(blazons.SetFileName(folder.filePath("l.chp").toStdString(), 2, "France", "L1", 2023,
                                    2024, handle));

    QImage picture(10, 6, QImage::Format_RGB32);
    picture.fill(Qt::magenta);
    // A single blue pixel on a magenta ground: magenta is the corner colour, which becomes
    // transparent, and the blue must survive.
    picture.setPixelColor(5, 3, Qt::blue);
    const QString bitmap = folder.filePath("b.bmp");
    ASSERT_TRUE(picture.save(bitmap, "BMP"));
    std::string name = bitmap.toStdString();
    // A real bitmap is accepted as a blazon picture.
    EXPECT_TRUE(blazons.GetBitmapFileName(name));
    std::string text = folder.write("notes.txt", "no picture").toStdString();
    const std::string kept = text;
    // A text file is refused and the name passed in is left unchanged.
    EXPECT_FALSE(blazons.GetBitmapFileName(text));
    EXPECT_EQ(text, kept);

    // Blazon 1 takes the bitmap, with transparency on.
    blazons.SetBlazon(handle, 1, name, true);
    EXPECT_TRUE(blazons.SaveFile(handle));
    bool transparent = false;
    QImage fitted;
    // 10x6 fitted into 14x14 is not enlarged, so the blue pixel lands near the centre at (7, 7).
    ASSERT_TRUE(blazons.GetBlazonBitmap(handle, 1, transparent, fitted, Qt::white, 14, 14));
    EXPECT_TRUE(transparent);
    EXPECT_EQ(fitted.pixelColor(7, 7), QColor(Qt::blue));
    // The corner held magenta, the key colour, so it is fully transparent.
    EXPECT_EQ(qAlpha(fitted.pixel(0, 0)), 0);

    blazons.RemoveBlazon(handle, 1);
    // Once removed, the blazon can no longer be read.
    EXPECT_FALSE(blazons.GetBlazonBitmap(handle, 1, transparent, fitted, Qt::white, 14, 14));
    host.stop();
}
