/*
 * Checks that once ReportFailedSettingsSaves is attached, a run of failed settings saves shows one
 * message box with the failure reason, and that a successful save allows the next failure to be
 * shown again.
 */
#include "CommandsFixture.h"

#include "shell/SettingsSaveReport.h"

#include "FileSizeLimit.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

TEST(SettingsSaveReport, AFailedSaveIsShownOnceWithItsReason) {
    commandstest::ProgramEnvironment environment;
    TPrmSoftware& settings = *environment.settings;
    ReportFailedSettingsSaves(settings, *environment.language);
    ASSERT_TRUE(settings.SaveSettings());
    // The size of a successful save sets the disk limit, so only a larger file can fail.
    const qint64 size = testsupport::readFile(settings.SettingsFile()).size();
    commandstest::MessageBoxes boxes;
    {
        // The settings grow past what the disk takes: each save fails.
        testsupport::FileSizeLimit full(size + 8);
        settings.SetLanguage(std::string(64, 'x'));
        EXPECT_FALSE(settings.SaveSettings());
        EXPECT_FALSE(settings.SaveSettings());
    }
    ASSERT_EQ(boxes.texts.size(), 1) << "told once for a run of failures";
    EXPECT_TRUE(boxes.texts.front().startsWith(QStringLiteral("The settings could not be saved.")));
    EXPECT_TRUE(boxes.texts.front().contains(settings.SettingsError().toHtmlEscaped()) ||
                boxes.texts.front().contains(settings.SettingsError()));
    EXPECT_FALSE(settings.SettingsError().isEmpty());
    // After a save that works, the next failure is told again.
    EXPECT_TRUE(settings.SaveSettings());
    {
        testsupport::FileSizeLimit full(size + 8);
        settings.SetLanguage(std::string(128, 'y'));
        EXPECT_FALSE(settings.SaveSettings());
    }
    EXPECT_EQ(boxes.texts.size(), 2);
}
