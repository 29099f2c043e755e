/*
 * Checks that the league catalogue finds one data type when the data-type library is the only one
 * copied into a fresh program folder, and that this type carries a 32 by 32 menu picture. The test
 * also checks that named bitmaps load from that library only after Initialize. The settings and
 * catalogue sit in an inner block, so they are destroyed before the data interface is cleared and
 * the program folder reset.
 */
#include "binding/DataInterface.h"
#include "binding/GestLeague.h"
#include "binding/PrmSoftware.h"

#include "ProgramFolder.h"
#include "TempFolder.h"
#include "TestApplication.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <QFile>

// The soccer data-type library of the program folder, alone in a folder of
// its own, carries its menu picture and its status-bar symbol.
TEST(DataTypePictures, TheSoccerLibraryHasItsMenuPictureAndStatusBarSymbol) {
    testsupport::ensureGuiApplication();
    const testsupport::TempFolder folder;
    // Keeps any configuration found through XDG_CONFIG_HOME inside the temporary folder, away from
    // the user's own.
    qputenv("XDG_CONFIG_HOME", folder.filePath("config").toLocal8Bit());
    ASSERT_TRUE(QFile::copy(testsupport::programDir() + QStringLiteral("/BrezolData.so"),
                            folder.filePath("BrezolData.so")));
    platform::setProgramFolder(folder.path());
    TDataInterface data{std::string()};
    SetDataInterface(&data);
    {
        TPrmSoftware settings("Brezolant\\PicturesFormer", "Brezolant\\Pictures",
                              QStringList{QStringLiteral("brezol")});
        TGestLeague catalogue(settings, nullptr);
        ASSERT_EQ(catalogue.DataTypes().size(), 1u);
        EXPECT_EQ(catalogue.DataTypes().front().menuPicture.size(), QSize(32, 32));

        QImage symbol;
        EXPECT_FALSE(catalogue.LoadLibraryBitmap("DATASYMBOL", symbol)) << "no library bound yet";
        catalogue.Initialize(nullptr);
        ASSERT_TRUE(catalogue.LoadLibraryBitmap("DATASYMBOL", symbol));
        EXPECT_EQ(symbol.size(), QSize(16, 16));
        EXPECT_NE(symbol.pixel(0, 0), symbol.pixel(8, 8)) << "a symbol on its key colour";
        EXPECT_FALSE(catalogue.LoadLibraryBitmap("NOSUCHPICTURE", symbol));
        // A failed load leaves the image null even though the same variable held a loaded symbol
        // just before.
        EXPECT_TRUE(symbol.isNull());
    }
    SetDataInterface(nullptr);
    platform::setProgramFolder(QString());
}
