/*
 * Loads the real libraries of the program folder and checks the bindings the program uses:
 * resources, picture names from the settings files, dialogs answered through ModalDriver or a
 * timer, picture saving, the web connection and version check, and blazon fitting and files. The
 * fixture sets the program folder before each test and clears it after.
 */
#include "AppTestSupport.h"
#include "binding/GestBlazons.h"
#include "binding/GestDlg.h"
#include "binding/PictureNames.h"
#include "binding/PrmSoftware.h"
#include "binding/Resource.h"
#include "binding/Web.h"
#include "DeepFolder.h"
#include "FileName.h"
#include "GestPict.h"
#include "IniFile.h"
#include "LibraryResolver.h"
#include "ModalDriver.h"
#include "ProgramFolder.h"
#include "TempFolder.h"
#include "TestHttpServer.h"
#include "TestPaths.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTextEdit>
#include <QTimer>

namespace {

// The real libraries of the program folder.
class ProgramLibraries : public ::testing::Test {
protected:
    void SetUp() override {
        ensureApplication();
        platform::setProgramFolder(testsupport::programDir());
    }
    void TearDown() override { platform::setProgramFolder(QString()); }
};

} // namespace

TEST_F(ProgramLibraries, ResourcesByNameAndNumber) {
    const CResource resource;
    ASSERT_TRUE(resource.IsValid());
    QImage bitmap;
    // Bitmap 20 is 16x16 with no alpha channel.
    ASSERT_TRUE(resource.LoadBitmap(20, bitmap));
    EXPECT_EQ(bitmap.size(), QSize(16, 16));
    EXPECT_FALSE(bitmap.hasAlphaChannel());
    EXPECT_TRUE(resource.LoadBitmap(9999, bitmap)) << "a missing bitmap is no failure";
    EXPECT_TRUE(bitmap.isNull());

    QIcon icon;
    // An icon named by number with a leading "#".
    EXPECT_TRUE(resource.LoadIcon("#3", icon));
    ASSERT_FALSE(icon.isNull());
    // The ball of every statistics window: drawn on its key colour, which
    // shows as nothing in a title bar or a menu bar.
    const QImage ball = icon.pixmap(32, 32).toImage();
    EXPECT_EQ(qAlpha(ball.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(ball.pixel(31, 31)), 0);
    EXPECT_EQ(qAlpha(ball.pixel(16, 16)), 255);
    // A missing icon also returns true and leaves the icon null.
    EXPECT_TRUE(resource.LoadIcon("NOSUCHICON", icon));
    EXPECT_TRUE(icon.isNull());

    QCursor cursor;
    EXPECT_TRUE(resource.LoadCursor("pointee", cursor));
    EXPECT_FALSE(cursor.pixmap().isNull());
    // A missing cursor, unlike a bitmap or an icon, returns false.
    EXPECT_FALSE(resource.LoadCursor("NOSUCHCURSOR", cursor));

    // The colour of the top-left pixel shows the background.
    QImage onColour;
    // The top-left pixel gives the bitmap's key colour, which is replaced by the colour given
    // here.
    ASSERT_TRUE(resource.LoadBitmapOnColor(onColour, 20, Qt::white));
    QImage plain;
    resource.LoadBitmap(20, plain);
    ASSERT_NE(plain.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(onColour.pixelColor(0, 0), QColor(Qt::white));
    // Pixels that do not hold the key colour are left as they were.
    EXPECT_EQ(onColour.pixelColor(8, 8), plain.pixelColor(8, 8));

    std::string text;
    // Internal text 0 is the name "Brezolant".
    resource.GetInternalText(0, text);
    EXPECT_EQ(text, "Brezolant");
}

TEST(PictureNames, ComeFromTheNamesFileUntilTheSettingsAreSaved) {
    // An empty private home: no settings key yet, so names come from the names file.
    apptest::SettingsHome home;
    EXPECT_FALSE(MiscSettingsKeyExists());
    // Picture 11 has no name.
    EXPECT_EQ(GetPictureFileName(11), "");
    EXPECT_TRUE(GetPictureFileName(3).endsWith("Cartons/arbitre.bmp"));

    platform::IniFile names(home.config() + "/Brezolant/brezol.ini");
    ASSERT_TRUE(names.writeInteger("Animations", "Nombre Champion", 300));
    ASSERT_TRUE(names.writeString("Images", "Tifo", "/pictures/mine.bmp"));
    QString base;
    std::uint8_t count = 0;
    // The count is a uint8_t, so 300 stored in the file comes back as 300 - 256 = 44.
    GetAnimationFile(100, base, count);
    EXPECT_EQ(count, 44) << "the low 8 bits of 300";
    EXPECT_TRUE(base.endsWith("Champion/Etoile"));
    // The names file overrides picture 8.
    EXPECT_EQ(GetPictureFileName(8), "/pictures/mine.bmp");
    GetAnimationFile(103, base, count);
    EXPECT_EQ(count, 4);
    base = "kept";
    // Animation 104 leaves the base name untouched.
    GetAnimationFile(104, base, count);
    EXPECT_EQ(base, "kept");
    EXPECT_EQ(count, 4);

    // Once the settings key has "Divers", it is the only store.
    platform::IniFile key = platform::IniFile::settingsKey("Brezolant\\Settings");
    // Any entry under "Divers" makes the settings key exist.
    ASSERT_TRUE(key.writeString("Divers", "x", "1"));
    EXPECT_TRUE(MiscSettingsKeyExists());
    // Picture 8 no longer takes the names file's override.
    EXPECT_TRUE(GetPictureFileName(8).endsWith("Fond/tifo.bmp"));
}

TEST_F(ProgramLibraries, DialogsAnswerWhatTheUserChose) {
    struct Case {
        const char* button;
        bool answer;
        std::uint16_t matchday;
    } cases[] = {{"ButtonOK", true, 3}, {"ButtonCancel", false, 0}};
    for (const Case& c : cases) {
        const TGestDlg dialogs(nullptr, true, "brezolen.dll", "");
        ASSERT_TRUE(dialogs.IsValid());
        const ModalDriver user(QString::fromLatin1(c.button));
        std::uint16_t matchday = 3;
        // The dialog offers matchdays up to 10.
        EXPECT_EQ(dialogs.SelectNumDay(TGestDlg::OpenMatchdayCaption, 10, matchday), c.answer);
        EXPECT_EQ(matchday, c.matchday) << c.button;
        // A title is recorded once the dialog has been shown.
        EXPECT_FALSE(user.titles().isEmpty());
    }
    const TGestDlg dialogs(nullptr, true, "brezolen.dll", "");
    // Answers the rich-edit box with its Yes button.
    const ModalDriver user(QStringLiteral("ButtonYes"));
    EXPECT_TRUE(dialogs.MessageBoxRichEdit("Go on?", ""));
}

// A file of text to show goes to the dialogs whole, however long its path.
TEST_F(ProgramLibraries, TheRichEditBoxShowsAFileOfAnyPathLength) {
    const testsupport::TempFolder folder;
    // A folder about 1100 characters deep, so the path can only arrive whole.
    const QString path = testsupport::makeDeepFolder(folder.path(), 1100) + "/terms.txt";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Read from afar.");
    file.close();
    const TGestDlg dialogs(nullptr, true, "brezolen.dll", "");
    QString shown;
    QTimer user;
    // Reads the viewer's text before clicking Yes, so the test sees what the box showed.
    QObject::connect(&user, &QTimer::timeout, [&shown] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (const auto* viewer = modal->findChild<QTextEdit*>(QStringLiteral("RichEditViewer1")))
            shown = viewer->toPlainText();
        if (auto* yes = modal->findChild<QAbstractButton*>(QStringLiteral("ButtonYes")))
            yes->click();
    });
    user.start(20);
    // The path is passed through platform::toFileName before it reaches the dialog library.
    EXPECT_TRUE(dialogs.MessageBoxRichEdit("", platform::toFileName(path)));
    EXPECT_EQ(shown, QStringLiteral("Read from afar."));
}

TEST_F(ProgramLibraries, APictureIsSavedInTheFormatOfItsName) {
    TGestPict pict(1, 1, 0);
    ASSERT_TRUE(pict.IsValid());
    pict.Start(nullptr);
    pict.SetLanguage("brezolen.dll");
    // Formats are numbered from 1; count + 1 is out of range and gives an empty name.
    const std::uint16_t count = pict.GetFormatNumber();
    ASSERT_GT(count, 0);
    // A format name holds a '|' separator.
    EXPECT_NE(pict.GetFormatName(1).find('|'), std::string::npos);
    EXPECT_EQ(pict.GetFormatName(count + 1), "");

    testsupport::TempFolder folder;
    QImage source(12, 7, QImage::Format_RGB32);
    source.fill(Qt::blue);
    ASSERT_TRUE(source.save(folder.filePath("source.bmp")));
    const std::string destination = folder.filePath("saved.png").toStdString();
    EXPECT_TRUE(pict.Save(folder.filePath("source.bmp").toStdString(), 1, destination, ""));
    const QImage saved(QString::fromStdString(destination), "PNG");
    EXPECT_EQ(saved.size(), source.size());
    // A missing source file makes Save fail.
    EXPECT_FALSE(pict.Save(folder.filePath("missing.bmp").toStdString(), 1,
                           folder.filePath("other.png").toStdString(), ""));
    // Stops the library started at the top of this test.
    pict.Stop();
}

TEST_F(ProgramLibraries, WebConnectionStateAndVersionCheck) {
    apptest::SettingsHome home;
    testsupport::TestHttpServer server;
    platform::IniFile key = platform::IniFile::settingsKey("Brezolant\\Settings");
    // Written before CWeb is built so the web library reads the test server's URL.
    ASSERT_TRUE(key.writeString("WEB", "URL", server.baseUrl()));
    server.setRoute("/files.ini", {200, "[Files]\nVersion=latest.ini\n"});
    // The server's version is 1.4.2, newer than the 1.3.0 passed in below.
    server.setRoute("/latest.ini", {200, "[Delivery]\nMajor=1\nMinor=4\nRelease=2\n"});
    platform::setProgramFolder(testsupport::programDir());

    CWeb web("Jo", "");
    ASSERT_TRUE(web.IsValid());
    EXPECT_EQ(web.GetURL(), server.baseUrl().toStdString());
    // Status 4 for a server on this machine.
    EXPECT_EQ(web.GetStatusConnection(), 4) << "a server on this machine is reachable";
    EXPECT_TRUE(web.GetConnect());
    std::uint16_t major = 1, minor = 3, release = 0;
    bool newer = false;
    // The three numbers are in-out: they come back as the server's version, 1 * 10000 + 4 * 100 +
    // 2 = 10402.
    EXPECT_TRUE(web.CheckNewVersion(major, minor, release, newer));
    EXPECT_TRUE(newer);
    EXPECT_EQ(major * 10000 + minor * 100 + release, 10402);
    // 7 is a sentinel: after the call status must have been replaced by the library's value, and
    // that value must not be 1.
    std::uint16_t status = 7;
    std::string list;
    EXPECT_FALSE(web.CheckLeagues(list, status)) << "the server has no league list";
    EXPECT_NE(status, 1);
    EXPECT_NE(status, 7) << "the library's status is handed back";
    QImage picture(3, 3, QImage::Format_RGB32);
    // Loads the connection strip used by the status bar.
    EXPECT_TRUE(web.LoadBitmapResource("CONNECTION", picture));
    // Stopped before the program folder is cleared.
    web.Stop();
    platform::setProgramFolder(QString());
}

// The language library's name reaches the web library whole, however deep
// its folder: the cause of a failure comes in its language.
TEST_F(ProgramLibraries, TheWebLibraryTakesALanguageLibraryOfALongName) {
    apptest::SettingsHome home;
    testsupport::TestHttpServer server;
    platform::IniFile key = platform::IniFile::settingsKey("Brezolant\\Settings");
    ASSERT_TRUE(key.writeString("WEB", "URL", server.baseUrl()));
    platform::setProgramFolder(testsupport::programDir());
    const testsupport::TempFolder folder;
    // About 1000 characters of folders before the copied language library.
    const QString language = testsupport::makeDeepFolder(folder.path(), 1000) + "/brezolen.so";
    ASSERT_TRUE(QFile::copy(platform::resolveLibraryPath("brezolen.dll"), language));

    CWeb web("Jo", "");
    ASSERT_TRUE(web.IsValid());
    // The long name is passed whole; the failure text below comes back in that library's English.
    web.SetLanguage(platform::toFileName(language));
    std::string list;
    std::uint16_t status = 0;
    EXPECT_FALSE(web.CheckLeagues(list, status)) << "the server has no league list";
    // The server has no route for the league list, so it answers 404 and the text names the server
    // and the code.
    EXPECT_EQ(web.GetFailureText(), "The server " + server.baseUrl().toStdString() +
                                        " answered with the HTTP error 404.");
}

TEST(TGestBlazons, FitsABlazonCentredAndScaledDown) {
    struct Case {
        QSize source;
        QRect drawn;
    } cases[] = {
        {{64, 32}, {0, 3, 14, 7}},
        {{10, 6}, {2, 4, 10, 6}},
        {{20, 40}, {3, 0, 7, 14}},
    };
    for (const Case& c : cases) {
        QImage source(c.source, QImage::Format_RGB32);
        source.fill(Qt::red);
        QImage target;
        // The last argument false turns transparency off, so the white background stays opaque.
        EXPECT_TRUE(TBlazonBinding::FitBlazonBitmap(source, target, 14, 14, Qt::white, false));
        ASSERT_EQ(target.size(), QSize(14, 14));
        QRect red;
        // The box of red pixels is compared with the expected rectangle.
        for (int y = 0; y < 14; ++y)
            for (int x = 0; x < 14; ++x)
                if (target.pixelColor(x, y) == QColor(Qt::red))
                    red |= QRect(x, y, 1, 1);
        EXPECT_EQ(red, c.drawn) << c.source.width() << 'x' << c.source.height();
    }
    // Transparent: the source's corner colour is the background, and it vanishes.
    QImage source(10, 6, QImage::Format_RGB32);
    source.fill(Qt::magenta);
    source.setPixelColor(5, 3, Qt::blue);
    QImage target;
    // With transparency on, the magenta corner is the key colour and turns transparent.
    TBlazonBinding::FitBlazonBitmap(source, target, 14, 14, Qt::white, true);
    EXPECT_EQ(qAlpha(target.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(target.pixel(13, 13)), 0);
    // The single blue pixel of 10x6 lands at (7, 7) of 14x14.
    EXPECT_EQ(target.pixelColor(7, 7), QColor(Qt::blue));
}

TEST_F(ProgramLibraries, BlazonFilesOfTheRealLibrary) {
    apptest::SettingsHome home;
    platform::setProgramFolder(testsupport::programDir());
    // Built with the arguments 2, 1, 1.
    const TGestBlazons blazons(2, 1, 1);
    ASSERT_TRUE(blazons.IsValid());
    testsupport::TempFolder folder;
    const std::string league = folder.filePath("league.chp").toStdString();
    TGestBlazons::Handle handle = 0;
    // Before Start the library refuses to open a file.
    EXPECT_FALSE(blazons.SetFileName(league, 2, "France", "L1", 2023, 2024, handle))
        << "not started";
    blazons.Start("Brezolant", "");
    // Once started, the same file opens and has a name.
    ASSERT_TRUE(blazons.SetFileName(league, 2, "France", "L1", 2023, 2024, handle));
    EXPECT_NE(blazons.GetFileName(handle), "");
    bool transparent = true;
    QImage bitmap(2, 2, QImage::Format_RGB32);
    // With no blazon stored, the call fails and leaves the bitmap's size alone.
    EXPECT_FALSE(blazons.GetBlazonBitmap(handle, 1, transparent, bitmap, Qt::white, 14, 14));
    EXPECT_EQ(bitmap.size(), QSize(2, 2)) << "left alone without a blazon";
    // After FreeFile the handle has no file name.
    blazons.FreeFile(handle);
    EXPECT_EQ(blazons.GetFileName(handle), "");
    blazons.Stop();
}

// A blazon file stating more than its header and 22 of the largest blazons
// (1024 x 1024 at 32 bits, behind less than 2 KB of headers) does not open
// and is named to the handler, once however often it is opened; a file
// refused for damage is not named as too large.
TEST_F(ProgramLibraries, ABlazonFilePastItsBoundIsNamedOnce) {
    apptest::SettingsHome home;
    platform::setProgramFolder(testsupport::programDir());
    TGestBlazons blazons(2, 1, 1);
    ASSERT_TRUE(blazons.IsValid());
    blazons.Start("Brezolant", "");
    QStringList named;
    blazons.SetRefusalHandler([&named](const QString& file) { named << file; });
    testsupport::TempFolder folder;
    const QString large = folder.write("large.ecu", {});
    // The header bound from the comment above plus one byte: 110 + 22 * (4,194,304 + 2,048) + 1 =
    // 92,319,855 bytes.
    ASSERT_TRUE(QFile::resize(large, 110 + 22 * (1024 * 1024 * 4 + 2048) + 1));
    // 60 zero bytes, refused as damaged rather than as too large.
    folder.write("cut.ecu", QByteArray(60, '\0'));
    // Two passes over both files, so a repeated refusal would show as a second entry.
    for (int open = 0; open < 2; ++open) {
        for (const char* league : {"large.chp", "cut.chp"}) {
            const std::string file = folder.filePath(league).toStdString();
            TGestBlazons::Handle handle = 0;
            EXPECT_FALSE(blazons.SetFileName(file, 2, "France", "L1", 2023, 2024, handle))
                << league;
            // Called for both files on each pass; only the too-large file reaches the handler, and
            // only on the first pass.
            blazons.ReportRefusal(file);
        }
    }
    // Only the .ecu file is named, once, not the .chp name passed in.
    EXPECT_EQ(named, QStringList{large});
    blazons.Stop();
}

// The statistics-window hint's box reads "Don't show this window next time":
// it starts clear while the hint is on, and ticking it turns the hint off.
TEST_F(ProgramLibraries, TickingTheStatisticsHintBoxTurnsTheHintOff) {
    constexpr int hintOption = 17;
    const testsupport::TempFolder home;
    // Saved, then pointed at a temporary folder, so the settings this test writes stay out of the
    // real home.
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    {
        // Registered as the global settings for as long as this block lasts.
        TPrmSoftware settings{"Brezolant\\HintFormer", "Brezolant\\Hint", {"brezol"}};
        setGlobalSettings(&settings);
        const TGestDlg dialogs(nullptr, true, "brezolen.dll", "");
        for (const bool tick : {false, true}) {
            // Turned on before each pass, so each starts from the same state.
            settings.SetOption(hintOption, true);
            bool startedClear = false;
            QTimer user;
            // Waits until both the box and the OK button exist, then stops the timer so later
            // dialogs are left alone.
            QObject::connect(&user, &QTimer::timeout, [&] {
                QWidget* modal = QApplication::activeModalWidget();
                auto* box = modal ? modal->findChild<QAbstractButton*>("CheckBoxShow") : nullptr;
                auto* close = modal ? modal->findChild<QAbstractButton*>("ButtonOK") : nullptr;
                if (!box || !close)
                    return;
                user.stop();
                // The box must start clear while the hint is on.
                startedClear = !box->isChecked();
                box->setChecked(tick);
                close->click();
            });
            user.start(20);
            dialogs.StatisticWindow();
            EXPECT_TRUE(startedClear) << tick;
            // Ticking the box turns the option off; leaving it clear keeps it on.
            EXPECT_EQ(settings.GetOption(hintOption), !tick) << tick;
        }
        // Cleared before settings goes out of scope, so no dangling global is left.
        setGlobalSettings(nullptr);
    }
    // Restores the saved value after the settings object is gone.
    qputenv("XDG_CONFIG_HOME", savedConfig);
}
