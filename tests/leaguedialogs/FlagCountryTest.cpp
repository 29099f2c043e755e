#include "windows/leaguedialogs/FlagCountry.h"

#include "FilesPastTheirLimit.h"
#include "IconFiles.h"
#include "NonRegularFiles.h"
#include "TempFolder.h"
#include "TestApplication.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFileInfo>

namespace {

using leaguedialogstest::writeIcon;

// Windows-1252 text, as the program's own files hold it.
const QByteArray countryList = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n"
                               "<countries>\n"
                               "  <country name=\"France\" code=\"fr\"/>\n"
                               "  <country name=\"Italie\"/>\n"
                               "  <country name=\"Espagne\" code=\"es\"/>\n"
                               "  <country name=\"Land &quot;Nord&quot;\" code=\"nord\"/>\n"
                               "  <country name=\"C\xf4te d'Ivoire\" code=\"ci\"/>\n"
                               "  <country name=\"Suisse\" code=\"es\"/>\n"
                               "  <country name=\"Suisse\" code=\"fr\"/>\n"
                               "  <country name=\"Belgique\" code=\"fr\"/>\n"
                               "  <country name=\"Belgique\" code=\"nord\"/>\n"
                               "  <country name=\"Portugal\" code=\"png\"/>\n"
                               "  <country name=\"Path\" code=\"sub/fr\"/>\n"
                               "  <group><country name=\"Deep\" code=\"fr\"/></group>\n"
                               "</countries>\n";

class FlagCountry : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::ensureGuiApplication(); }
    void SetUp() override {
        ASSERT_TRUE(writeIcon(folder_.path(), "fr", Qt::blue));
        ASSERT_TRUE(writeIcon(folder_.path(), "nord", Qt::green));
        ASSERT_TRUE(writeIcon(folder_.path(), "ci", QColor(255, 128, 0)));
        ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("sub")));
        ASSERT_TRUE(writeIcon(folder_.path() + "/sub", "fr", Qt::blue));
        // A PNG picture under an icon's name is no icon.
        QImage picture(32, 32, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        picture.save(&png, "PNG");
        folder_.write("png.ico", png.data());
    }
    TFlagCountry Finder(const QByteArray& list) const {
        return TFlagCountry(folder_.write("country.xml", list), folder_.path() + "/");
    }

    testsupport::TempFolder folder_;
};

TEST_F(FlagCountry, DrawsTheIconOfTheCountryInsideAOnePixelBorder) {
    const struct {
        QString country;
        QColor colour; // invalid: no icon
    } cases[] = {
        {"France", Qt::blue},
        {QString::fromUtf8("C\u00f4te d'Ivoire"), QColor(255, 128, 0)},
        {"Land \"Nord\"", Qt::green},
        {"Suisse", Qt::blue},    // the first element's icon is missing
        {"Belgique", Qt::green}, // the later element draws over the earlier
        {"Allemagne", QColor()}, // absent
        {"Italie", QColor()},    // no code
        {"Espagne", QColor()},   // no icon file
        {"Portugal", QColor()},  // not an icon
        {"Deep", QColor()},      // not a country of the root
        {"Path", QColor()},      // a code names an icon, never a path
        {"france", QColor()},    // names match in letter case too
        // Would select every country if the name made part of a query.
        {"x\" or @name!=\"", QColor()},
        {"x' or @name!='", QColor()},
    };
    const TFlagCountry finder = Finder(countryList);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country.toStdString());
        QImage bitmap;
        const bool found = finder.GetFlagBitmap(c.country, 16, bitmap, 14);
        ASSERT_EQ(found, c.colour.isValid());
        if (!found) {
            EXPECT_TRUE(bitmap.isNull());
            continue;
        }
        ASSERT_EQ(bitmap.size(), QSize(16, 14));
        EXPECT_EQ(bitmap.pixelColor(8, 7), c.colour);
        EXPECT_EQ(bitmap.pixelColor(1, 1), c.colour);
        EXPECT_EQ(bitmap.pixelColor(14, 12), c.colour);
        for (const QPoint border : {QPoint(0, 0), QPoint(15, 13), QPoint(8, 0), QPoint(0, 7)})
            EXPECT_EQ(bitmap.pixelColor(border).alpha(), 0);
    }
}

TEST_F(FlagCountry, FindsNoIconInAListItCannotRead) {
    const QByteArray lists[] = {
        "<countries><country name=\"France\" code=\"fr\"/>", // cut short
        "<nations><country name=\"France\" code=\"fr\"/></nations>",
        // Entities declared in the file are not expanded.
        "<!DOCTYPE countries [<!ENTITY fr \"France\">]>\n"
        "<countries><country name=\"&fr;\" code=\"fr\"/></countries>",
        "<!DOCTYPE countries SYSTEM \"countries.dtd\">\n"
        "<countries><country name=\"&fr;\" code=\"fr\"/></countries>",
    };
    for (const QByteArray& list : lists) {
        SCOPED_TRACE(list.toStdString());
        QImage bitmap;
        EXPECT_FALSE(Finder(list).GetFlagBitmap("France", 16, bitmap, 16));
    }
    QImage bitmap;
    EXPECT_FALSE(TFlagCountry(folder_.filePath("missing.xml"), folder_.path() + "/")
                     .GetFlagBitmap("France", 16, bitmap, 16));
}

TEST_F(FlagCountry, DrawsIntoTheCallersBitmap) {
    QImage bitmap(16, 16, QImage::Format_ARGB32);
    bitmap.fill(Qt::yellow);
    ASSERT_TRUE(Finder(countryList).GetFlagBitmap("France", 16, bitmap, 16));
    EXPECT_EQ(bitmap.pixelColor(0, 0), QColor(Qt::yellow)); // the border is left
    EXPECT_EQ(bitmap.pixelColor(8, 8), QColor(Qt::blue));
}

// A country list or an icon that is a device or a FIFO is refused unread and
// without waiting: no flag is drawn.
TEST_F(FlagCountry, AListOrAnIconThatIsNotARegularFileDrawsNoFlag) {
    for (const char* name : {"countries.xml", "fr.ico"}) {
        const testsupport::TempFolder outside;
        const testsupport::NonRegularFiles files(outside.path(), QLatin1String(name));
        for (const auto& [kind, path] : files.cases()) {
            const QString folder = QFileInfo(path).path() + u'/';
            const TFlagCountry finder(
                name == QLatin1String("fr.ico") ? folder_.write("country.xml", countryList) : path,
                folder);
            QImage bitmap;
            EXPECT_FALSE(finder.GetFlagBitmap(QStringLiteral("France"), 18, bitmap, 12))
                << name << " " << kind;
        }
        EXPECT_FALSE(files.fifoOpened()) << name;
    }
}

// A country list past a few megabytes, or an icon larger than any picture
// file, is refused unread: no flag is drawn.
TEST_F(FlagCountry, AListOrAnIconLargerThanAnyOfItsKindDrawsNoFlag) {
    constexpr qint64 largestPictureFile = 16 * 1024 * 1024 * 3 / 2 + 1024 * 1024;
    const QByteArray icon = testsupport::readFile(folder_.path() + "/fr.ico");
    ASSERT_FALSE(icon.isEmpty());
    const auto drawn = [](const TFlagCountry& finder) {
        QImage bitmap;
        return finder.GetFlagBitmap(QStringLiteral("France"), 18, bitmap, 12);
    };
    testsupport::expectEachRefusesFilesPastItsLimit({
        {"countries.xml", 4 * 1024 * 1024, countryList,
         [&](const QString& path) { return drawn(TFlagCountry(path, folder_.path() + "/")); }},
        {"fr.ico", largestPictureFile, icon,
         [&](const QString& path) {
             return drawn(TFlagCountry(folder_.write("country.xml", countryList),
                                       QFileInfo(path).path() + u'/'));
         }},
    });
}

} // namespace
