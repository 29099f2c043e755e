/*
 * Drives the library's start and stop exports against settings written for each test. It checks
 * how nested starts are counted, which settings key a run keeps, and how CheckAutoDownload answers
 * for each update frequency. Teardown unwinds any starts a test leaves.
 */
#include "LeaguesLibraryHost.h"

#include "IniFile.h"
#include "ModalDriver.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <utility>

namespace {

constexpr const char* keyA = "BrezolTest\\A";
constexpr const char* keyB = "BrezolTest\\B";

class LifeCycleTest : public ::testing::Test {
protected:
    // XDG_CONFIG_HOME points at this test's own temporary folder, so each test's configuration
    // starts empty.
    void SetUp() override { qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit()); }
    void TearDown() override {
        // Every test leaves the library as loaded: no start pending.
        for (int i = 0; i < 4; ++i)
            host.stop();
    }
    static void follow(const char* key, int frequency) {
        // In these tests Frequency 1 makes CheckAutoDownload answer 1, 0 makes it answer 0, and 4
        // asks the user.
        platform::IniFile settings = platform::IniFile::settingsKey(QString::fromLatin1(key));
        settings.writeInteger(QStringLiteral("UpdateLeague"), QStringLiteral("Frequency"),
                              frequency);
    }

    LeaguesLibraryHost& host = LeaguesLibraryHost::instance();
    testsupport::TempFolder config;
};

TEST_F(LifeCycleTest, NestedStartsNeedAsManyStops) {
    follow(keyA, 1);
    EXPECT_EQ(host.libraryName(), "");
    host.setText("SetLanguage", "brezolen.dll");
    host.start(nullptr, keyA);
    // Starts nest: the library stays started until it gets as many stops, so the name survives the
    // first stop.
    host.start(nullptr, keyA);
    EXPECT_EQ(host.libraryName(), "Leagues on Internet");
    host.stop();
    EXPECT_EQ(host.libraryName(), "Leagues on Internet");
    EXPECT_EQ(host.answer("CheckAutoDownload"), 1);
    host.stop();
    EXPECT_EQ(host.libraryName(), "");
    EXPECT_EQ(host.answer("CheckAutoDownload"), 0);
    // An extra stop on a stopped library is made before the restart, and the test expects it to do
    // no harm.
    host.stop();
    host.start(nullptr, keyA);
    // A new language manager has no language until the host sets one again.
    EXPECT_EQ(host.libraryName(), "");
    host.setText("SetLanguage", "brezolfr.dll");
    EXPECT_EQ(host.libraryName(), "Championnats sur Internet");
}

TEST_F(LifeCycleTest, UpdateSettingsKeepTheKeyOfTheFirstStart) {
    follow(keyA, 1);
    follow(keyB, 0);
    host.start(nullptr, keyA);
    // keyB alone would answer 0, so the answer 1 shows the second start read no new settings.
    host.start(nullptr, keyB);
    EXPECT_EQ(host.answer("CheckAutoDownload"), 1);
}

TEST_F(LifeCycleTest, UserAskAsksAtEachStart) {
    follow(keyA, 4);
    host.setText("SetLanguage", "brezolen.dll");
    host.start(nullptr, keyA);
    for (const auto& [buttonName, due] : {std::pair{"Button1", 1}, std::pair{"Button2", 0}}) {
        const char* button = buttonName;
        SCOPED_TRACE(button);
        QString question;
        // Each CheckAutoDownload shows the question as a modal box. The driver reads its Message
        // label and clicks the button; Button1 answers 1 and Button2 answers 0.
        ModalDriver driver([&](QWidget* dialog) {
            question = dialog->findChild<QLabel*>(QStringLiteral("Message"))->text();
            click(dialog, button);
        });
        EXPECT_EQ(host.answer("CheckAutoDownload"), due);
        EXPECT_TRUE(driver.acted());
        EXPECT_EQ(
            question,
            QStringLiteral("Do you want to update the followed leagues from the Internet now?"));
    }
}

TEST_F(LifeCycleTest, AnswersWithoutStartOrData) {
    EXPECT_EQ(host.answer("CheckAutoDownload"), 0);
    host.setText("SetDataLibraryName", "nosuchlibrary.dll");
    EXPECT_EQ(host.answer("GetDialogConfigState"), 0);
    // The export leaves answer's initial 77 untouched.
    EXPECT_EQ(host.answer("GetInterfaceNumber"), 77);
    std::uint16_t major = 0, minor = 0, release = 0;
    host.fn<void (*)(std::uint16_t*, std::uint16_t*, std::uint16_t*)>("GetVersion")(&major, &minor,
                                                                                    &release);
    // Combining major and minor checks that at least one of them is non-zero.
    EXPECT_GT(major * 256 + minor, 0);
    host.setText("SetDataLibraryName", "brezoldata.dll");
    // The data library is loaded but not started: no league file.
    EXPECT_EQ(host.answer("GetDialogConfigState"), 0);
}

} // namespace
