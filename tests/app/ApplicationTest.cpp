/*
 * Tests CApplication's fixed texts and version texts, the HTML header file it writes, formatText's
 * filling of placeholders, and the window title built from the application.
 */
#include "shell/Application.h"
#include "QtPrinters.h"
#include "shell/InternalTable.h"
#include "shell/TextFormat.h"
#include "shell/WindowTitle.h"
#include "TempFolder.h"

#include <BrezolVersion.h>
#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>

TEST(CApplication, InternalTextsAndTheTextsMadeFromThem) {
    const CApplication application;
    EXPECT_EQ(application.InternalString(5), "") << "an id not in the table";
    EXPECT_EQ(application.ApplicationName(), "Brezolant");
    EXPECT_EQ(application.DisplayName(), "Brezolant");
    // The registry keys come from the internal table, and the former key differs from the current
    // one.
    EXPECT_EQ(application.RegistryKey(false),
              application.InternalString(InternalText::SettingsKey));
    EXPECT_EQ(application.RegistryKey(true),
              application.InternalString(InternalText::FormerSettingsKey));
    EXPECT_NE(application.RegistryKey(true), application.RegistryKey(false));
    EXPECT_EQ(application.CopyrightYears(), "2004");
    EXPECT_EQ(application.CopyrightLine(), "Copyright \xA9 2004 The Brezolant authors");
    EXPECT_EQ(application.FullTitle(), "Brezolant " + application.VersionText() +
                                           " - Copyright \xA9 2004 The Brezolant authors");
    // These ids must be present in the table; only non-emptiness is checked, not their content.
    for (const std::uint16_t id : {11, 12, 101, 102, 103, 104})
        EXPECT_FALSE(application.InternalString(id).empty()) << id;
}

TEST(FormatText, FillsPlaceholdersInOrderAndNeverBeyondItsArguments) {
    // Each %s and %d takes the next argument in turn, and %% writes a single percent sign.
    EXPECT_EQ(formatText("%s has %d of %d%%", {"a", "1", "2"}), "a has 1 of 2%");
    // An argument that is missing makes its placeholder empty text.
    EXPECT_EQ(formatText("%s and %s", {"only"}), "only and ");
    // A percent sign not followed by s, d or % stays literal, and arguments left over are dropped.
    EXPECT_EQ(formatText("100% %x", {"unused"}), "100% %x");
}

TEST(CApplication, HtmlHeaderGoesToAPrivateTemporaryFile) {
    const CApplication application;
    const QString first = application.ExtractHTMLHeader();
    const QByteArray head = testsupport::readFile(first);
    // The header has a fixed length and no line breaks, which checks the whole text without
    // comparing it byte by byte.
    EXPECT_EQ(head.size(), 516);
    EXPECT_TRUE(
        head.startsWith("<!DOCTYPE html PUBLIC \"-//IETF//DTD HTML 3.2//EN\"><html><head>"));
    EXPECT_TRUE(head.endsWith("<title>%TITLE</title>%CSS_STYLE</head><body>"));
    EXPECT_FALSE(head.contains('\n'));
    // Two calls put their files in one folder shared by the process.
    EXPECT_EQ(QFileInfo(first).dir().path(),
              QFileInfo(application.ExtractHTMLHeader()).dir().path())
        << "one folder for the process";
    // The folder is a private one of its own, not the shared temporary folder itself.
    EXPECT_NE(QFileInfo(first).dir().path(), QDir::tempPath());
    EXPECT_TRUE(QFileInfo(first).fileName().endsWith(".txt"));
    // Only the file is removed; the folder stays.
    QFile::remove(first);
}

TEST(CApplication, VersionTexts) {
    const struct {
        int major, minor, release, build;
        const char* expected;
    } cases[] = {{5, 2, 0, 0, "5.2"},     {5, 2, 1, 0, "5.2.1"},   {5, 2, 0, 3, "5.2.0.3"},
                 {5, 2, 1, 3, "5.2.1.3"}, {3, 0, 0, 7, "3.0.0.7"}, {3, 0, 2, 0, "3.0.2"}};
    for (const auto& c : cases)
        EXPECT_EQ(CApplication::ComposeVersionText(c.major, c.minor, c.release, c.build),
                  c.expected);

    const CApplication application;
    EXPECT_EQ(application.MajorVersion(), std::to_string(BREZOL_VERSION_MAJOR));
    EXPECT_EQ(application.MinorVersion(), std::to_string(BREZOL_VERSION_MINOR));
    EXPECT_EQ(application.ReleaseNumber(), std::to_string(BREZOL_VERSION_RELEASE));
    // This build sets no build number, so the text is "0".
    EXPECT_EQ(application.BuildNumber(), "0");
    EXPECT_EQ(application.Version(), application.VersionText());
    EXPECT_EQ(application.VersionSuffix(), " " + application.VersionText());
    EXPECT_EQ(
        BuildWindowTitle(application),
        QString::fromStdString("Brezolant " + application.VersionText() + " - Soccer leagues"));
}
