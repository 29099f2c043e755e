/*
 * Checks the resource library the program loads: its three exports and the interface number and
 * version it reports, that each picture of a tab-separated table kept beside the resources decodes
 * at its listed size, how the lookup treats names, and fixed pixels of the chart markers and of
 * two referee pictures. Every test loads the library again through resourceLibrary, which resolves
 * brezolres.dll against the program folder, and reads resources with readModuleResource, which
 * gives an empty byte array when nothing is found. The table feeds only the picture test.
 */
#include "Library.h"
#include "LibraryResolver.h"
#include "ModuleResourceReader.h"
#include "TestPaths.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTextStream>

namespace {

// One row of the table: its kind ("bitmap", "icon", "cursor" or "file"), its name and the size its
// picture must have.
struct Picture {
    QString kind, name;
    QSize size;
};

// The table kept beside the resources: every picture the program asks for.
std::vector<Picture> pictureTable() {
    std::vector<Picture> pictures;
    QFile table(QStringLiteral(PICTURE_TABLE));
    EXPECT_TRUE(table.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&table);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        // Empty lines and lines starting with '#' are comments of the table.
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QStringList fields = line.split('\t');
        // A row without exactly seven fields fails the test but is still taken; value() returns an
        // empty text for a missing field, and that text reads as a size of 0. Fields 4 to 6 are
        // never read.
        EXPECT_EQ(fields.size(), 7) << line.toStdString();
        pictures.push_back({fields.value(0), fields.value(1),
                            QSize(fields.value(2).toInt(), fields.value(3).toInt())});
    }
    return pictures;
}

platform::Library resourceLibrary() {
    return platform::Library(
        platform::resolveLibraryPath("brezolres.dll", testsupport::programDir()));
}

TEST(ResourceLibrary, ExportsAndVersionTheProgramRequires) {
    const platform::Library library = resourceLibrary();
    ASSERT_TRUE(library.isLoaded()) << library.errorString().toStdString();
    for (const char* name : {"GetInterfaceNumber", "GetVersion", "GetModuleResource"})
        ASSERT_NE(library.symbol(name), nullptr) << name;
    uint16_t number = 0, major = 0, minor = 0, release = 9;
    library.function<void (*)(uint16_t*)>("GetInterfaceNumber")(&number);
    library.function<void (*)(uint16_t*, uint16_t*, uint16_t*)>("GetVersion")(&major, &minor,
                                                                              &release);
    EXPECT_EQ(number, 1);
    // The version is compared as major * 256 + minor, so 2.1 gives 513 and passes, 2.0 gives 512
    // and fails, and 3.0 gives 768 and passes.
    EXPECT_GE(major * 256 + minor, 2 * 256 + 1);
}

TEST(ResourceLibrary, EveryPictureOfTheTableResolves) {
    const platform::Library library = resourceLibrary();
    ASSERT_TRUE(library.isLoaded());
    const std::vector<Picture> pictures = pictureTable();
    ASSERT_GT(pictures.size(), 100u);
    for (const Picture& picture : pictures) {
        SCOPED_TRACE((picture.kind + " " + picture.name).toStdString());
        QImage image;
        if (picture.kind == "bitmap") {
            // Bitmaps are asked for by a '#' number, as the name stands in the table.
            ASSERT_TRUE(picture.name.startsWith('#'));
            image.loadFromData(readModuleResource(library, picture.name.toLatin1().constData()),
                               "BMP");
        } else if (picture.kind == "icon" || picture.kind == "cursor") {
            // Icons and cursors are asked for as "ICON/name" or "CURSOR/name", with the kind in
            // upper case, and decoded as PNG.
            const QByteArray name = (picture.kind.toUpper() + "/" + picture.name).toLatin1();
            image.loadFromData(readModuleResource(library, name.constData()), "PNG");
            if (picture.kind == "cursor") {
                // The cursor's hot spot travels as the PNG text key HotSpotX, which must be
                // present.
                EXPECT_FALSE(image.text("HotSpotX").isEmpty());
            }
        } else {
            ASSERT_EQ(picture.kind, "file");
            // Pictures of kind "file" are read from the program folder and not from the library.
            image.load(QDir(testsupport::programDir()).filePath(picture.name));
        }
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), picture.size);
    }
}

TEST(ResourceLibrary, NamesOfTheCallers) {
    const platform::Library library = resourceLibrary();
    // Asked by number, whatever the letter case of a name; kinds kept apart.
    EXPECT_FALSE(readModuleResource(library, "#271").isEmpty());
    EXPECT_FALSE(readModuleResource(library, "cursor/pointee").isEmpty());
    // An empty answer means that no resource has that number.
    EXPECT_TRUE(readModuleResource(library, "#3").isEmpty());
    EXPECT_TRUE(readModuleResource(library, "#12").isEmpty());
    // The digit strip is ten equal cells.
    QImage digits;
    digits.loadFromData(readModuleResource(library, "#11"), "BMP");
    // A width that is a multiple of 10 (for example 120 gives cells of 12) leaves no pixel over.
    EXPECT_EQ(digits.width() % 10, 0);
}

TEST(ResourceLibrary, ChartMarkersAreTransparentOnBlack) {
    const platform::Library library = resourceLibrary();
    // The numbers 21 to 34 are checked, except 23.
    for (int number : {21, 22, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34}) {
        QImage marker;
        marker.loadFromData(readModuleResource(library, ("#" + std::to_string(number)).c_str()),
                            "BMP");
        // The corner pixel must be pure black and the centre pixel must not be.
        EXPECT_EQ(marker.pixel(0, 0), qRgb(0, 0, 0)) << number;
        EXPECT_NE(marker.pixel(marker.width() / 2, marker.height() / 2), qRgb(0, 0, 0)) << number;
    }
}


// The consultation window writes the red and the yellow card counts at
// pixels (13, 17) and (58, 17) of the referee's and the whistle's picture,
// which it draws whole: a red and a yellow card stand there, on white.
TEST(ResourceLibrary, TheRefereePicturesHoldTheTwoCardsWhereTheCountsGo) {
    for (const char* name : {"Images/Cartons/arbitre.bmp", "Images/Cartons/sifflet.bmp"}) {
        SCOPED_TRACE(name);
        QImage picture;
        // Both pictures are files of the program folder; the three pixels must match exactly.
        ASSERT_TRUE(picture.load(QDir(testsupport::programDir()).filePath(QLatin1String(name))));
        EXPECT_EQ(picture.pixel(13, 17), qRgb(255, 0, 0));
        EXPECT_EQ(picture.pixel(58, 17), qRgb(255, 255, 0));
        EXPECT_EQ(picture.pixel(0, 0), qRgb(255, 255, 255));
    }
}

} // namespace
