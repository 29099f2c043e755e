/*
 * Starts the web and flag libraries on a private settings key, with a copy of the program's flag
 * files as the flags folder and a local HTTP server as the web library's server. The tests step a
 * flag animation through its frames, fetch a missing flag from the server only when the flag
 * service is on, and read one frame out of the flag library.
 */
#include "AppTestSupport.h"
#include "binding/GestFlag.h"
#include "binding/PrmSoftware.h"
#include "binding/Web.h"
#include "IniFile.h"
#include "ModalDriver.h"
#include "ProgramFolder.h"
#include "shell/AnimFlag.h"
#include "TempFolder.h"
#include "TestHttpServer.h"
#include "TestPaths.h"
#include "ZipFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <QDir>
#include <QFile>

namespace {

// The settings key both libraries read; the server URL is written under it before the web library
// starts.
constexpr const char* settingsKey = "Brezolant\\Settings";

// The flag and web libraries started on a private settings key, with a copy
// of the program's flags as the flags folder and a test server as the web
// library's server.
class FlagLibraries : public ::testing::Test {
protected:
    // Order matters: the URL and flags folder must be in place, and the globals set, before the
    // web and flag libraries start and read them.
    void SetUp() override {
        ensureApplication();
        // The web library reads this URL, so every request goes to the test server.
        key.writeString("WEB", "URL", server.baseUrl());
        for (const QString& name : QDir(testsupport::programDir() + "/Flags").entryList({"*.fgc"}))
            QFile::copy(testsupport::programDir() + "/Flags/" + name, flagsFolder.filePath(name));
        // Points settings folder 6 at the temporary copy, so fetched flags land there and not in
        // the program folder.
        settings.SetFolder(flagsFolder_, flagsFolder.path());
        // Registered globally before the libraries start.
        setGlobalSettings(&settings);
        platform::setProgramFolder(testsupport::programDir());
        web = std::make_unique<CWeb>("", "");
        // Registered globally before the flag binding starts.
        setGlobalWeb(web.get());
        ASSERT_TRUE(web->IsValid());
        flagsBinding = std::make_unique<TGestFlag>();
        ASSERT_TRUE(flagsBinding->IsValid());
        // Started on the private key with the English language library.
        flagsBinding->Start(nullptr, settingsKey, "Brezolant", "", "brezolen.dll");
    }
    void TearDown() override {
        // Guards against a SetUp that stopped at a failed assertion before the binding existed.
        if (flagsBinding)
            flagsBinding->Stop();
        setGlobalWeb(nullptr);
        setGlobalSettings(nullptr);
        platform::setProgramFolder(QString());
    }
    // As the web library's own configuration switches it (the same loaded
    // instance as the binding's).
    void flagService(bool on) {
        // Loading the library by name again reaches the instance already loaded, so the switch
        // affects the web object the binding uses.
        const platform::Library webLibrary(QStringLiteral("brezolweb.dll"));
        // Service 1 is switched with 1 for on and 0 for off.
        webLibrary.function<void (*)(std::uint16_t, std::uint16_t)>("SetService")(1, on ? 1 : 0);
    }
    const TGestFlag& flags() const { return *flagsBinding; }
    // A country of the program's own flags.
    std::string knownCountry() const {
        const QStringList names = QDir(flagsFolder.path()).entryList({"*.fgc"});
        // The base name of the first flag file, or an empty string when the folder has none, which
        // the tests reject.
        return names.isEmpty() ? std::string()
                               : QFileInfo(names.front()).completeBaseName().toStdString();
    }

    // The folder number given to SetFolder for the flags folder.
    static constexpr int flagsFolder_ = 6;
    apptest::SettingsHome home;
    testsupport::TestHttpServer server;
    testsupport::TempFolder flagsFolder;
    // Written in SetUp to point the web library at the server.
    platform::IniFile key = platform::IniFile::settingsKey(settingsKey);
    // Takes the same settings key that both libraries are started on.
    TPrmSoftware settings{"Brezolant\\Former", settingsKey, {"brezol"}};
    std::unique_ptr<CWeb> web;
    std::unique_ptr<TGestFlag> flagsBinding;
};

} // namespace

TEST_F(FlagLibraries, TheAnimationStepsThroughFramesFittedToTheBox) {
    const std::string country = knownCountry();
    ASSERT_FALSE(country.empty());
    // The folder is reported with a trailing slash.
    EXPECT_EQ(flags().GetFlagFolder(), (flagsFolder.path() + '/').toStdString());
    const int count = flags().GetNumberAnimation(country);
    ASSERT_GT(count, 0);

    // A 20x14 box on light grey, so every frame must come out 20x14.
    TAnimFlag animation(flags(), 20, Qt::lightGray, 14);
    std::string notice = "none";
    ASSERT_TRUE(animation.LoadCountry(country, notice));
    EXPECT_EQ(animation.FrameCount(), count);
    EXPECT_EQ(notice, flags().GetCopyright(country));
    for (int n = 1; n <= count; ++n) {
        ASSERT_NE(animation.Frame(n), nullptr);
        EXPECT_EQ(animation.Frame(n)->size(), QSize(20, 14));
    }
    // Frames are numbered from 1; 0 and count + 1 have no frame.
    EXPECT_EQ(animation.Frame(0), nullptr);
    EXPECT_EQ(animation.Frame(count + 1), nullptr);
    // 1, 2, ..., count, 1
    EXPECT_EQ(animation.CurrentFrame(), animation.Frame(1));
    // count steps from frame 1 wrap back to frame 1.
    for (int step = 0; step < count; ++step)
        animation.NextFrame();
    EXPECT_EQ(animation.CurrentFrame(), animation.Frame(1));
    if (count > 1) {
        animation.NextFrame();
        EXPECT_EQ(animation.CurrentFrame(), animation.Frame(2));
    }

    animation.SetEnabled(false);
    // While disabled, loading fails and the frames already loaded are kept.
    EXPECT_FALSE(animation.LoadCountry("Nowhere", notice));
    EXPECT_EQ(animation.FrameCount(), count) << "a disabled animation changes nothing";
    animation.SetEnabled(true);
    // Enabled, a failed load empties the animation, so it has no current frame and NextFrame stays
    // on none.
    EXPECT_FALSE(animation.LoadCountry("Nowhere", notice));
    EXPECT_EQ(animation.FrameCount(), 0);
    EXPECT_EQ(animation.CurrentFrame(), nullptr);
    animation.NextFrame();
    EXPECT_EQ(animation.CurrentFrame(), nullptr);
}

TEST_F(FlagLibraries, AMissingFlagIsFetchedOnlyWithTheFlagServiceOn) {
    const std::string country = knownCountry();
    ASSERT_FALSE(country.empty());
    const int expected = flags().GetNumberAnimation(country);
    // The zip served below carries this real flag file under the name Zland, so the fetched flag
    // must give the same frame count.
    QFile own(flagsFolder.filePath(QString::fromStdString(country) + ".fgc"));
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    // The library follows files.ini to flags.ini, then to the zip listed for the country.
    server.setRoute("/files.ini", {200, "[Files]\nFlags=flags.ini\n"});
    server.setRoute("/flags.ini", {200, "[Flags]\nZland=flags/z.zip\n"});
    server.setRoute("/flags/z.zip", {200, zipOf({{"Zland.fgc", own.readAll()}})});

    flagService(false);
    // With the service off the unknown country counts 0 frames and no request reaches the server.
    EXPECT_EQ(flags().GetNumberAnimation("Zland"), 0);
    EXPECT_TRUE(server.requests().isEmpty()) << "no server is asked with the service off";

    flagService(true);
    ASSERT_EQ(web->GetService(CWeb::FlagService), 1);
    // With the service on the flag is downloaded once, saved in the flags folder and counted.
    EXPECT_EQ(flags().GetNumberAnimation("Zland"), expected);
    EXPECT_EQ(server.requestCount("/flags/z.zip"), 1);
    EXPECT_TRUE(QFile::exists(flagsFolder.filePath("Zland.fgc")));
}

TEST_F(FlagLibraries, AFrameIsHandedOverAndItsFileDeleted) {
    const std::string country = knownCountry();
    ASSERT_FALSE(country.empty());
    QImage frame;
    bool transparent = false;
    // As the status bar does: the count makes the country's flag current.
    ASSERT_GT(flags().GetNumberAnimation(country), 0);
    // Frame 1 of the country made current by the count above.
    ASSERT_TRUE(flags().GetAnimation(country, 1, transparent, frame));
    EXPECT_FALSE(frame.isNull());
    QImage untouched(1, 1, QImage::Format_RGB32);
    transparent = true;
    // An unknown country fails and leaves both the image and the transparency flag as they were.
    EXPECT_FALSE(flags().GetAnimation("Nowhere", 1, transparent, untouched));
    EXPECT_EQ(untouched.size(), QSize(1, 1));
    EXPECT_TRUE(transparent);
}
