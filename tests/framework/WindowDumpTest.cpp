/*
 * Runs windowdump::Run as a command line would, against the fixture's sample league saved to its
 * file, and checks the files it writes and the code it returns. Each test builds an argument list
 * of league path, window kind and options, and reads any message from a captured error stream.
 * Only the example window is registered, so kind 3 produces files while an unregistered kind such
 * as 20 does not. Output files are named kind-page, such as 3-2.png, inside a temporary folder.
 */
#include "ExampleWindow.h"
#include "WindowFixture.h"

#include "CodePage.h"
#include "IniFile.h"
#include "shell/factory/WindowKinds.h"
#include "TempFolder.h"
#include "WindowDump.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

#include <sstream>

namespace {

class WindowDump : public frameworktest::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // Only this creator is in kinds_, so Run can build the example window and answers
        // NoSuchKind for any kind number that is not registered.
        kinds_.Add(TExampleWindow::Kind, CreateExampleWindow);
        // The league as the tool reads it: from its file.
        league_->SaveFile();
    }
    // Empties errors_ before each call, so a later find() on its text sees only this call's
    // message and not an earlier one's.
    int Run(const QStringList& arguments) {
        errors_.str(std::string());
        return windowdump::Run(arguments, kinds_, errors_);
    }
    // The path WindowFixture::SetUp wrote the sample league to, given as Run's first argument.
    QString League() const { return QString::fromStdString(file_); }

    CWindowKinds kinds_;
    testsupport::TempFolder out_;
    std::ostringstream errors_;
};

TEST_F(WindowDump, WritesThePictureAndTheTextAndXmlOfEachPage) {
    ASSERT_EQ(Run({League(), "3", "--param", "1", "--page", "2", "--out", out_.path()}),
              windowdump::Made)
        << errors_.str();
    const QStringList written = QDir(out_.path()).entryList(QDir::Files, QDir::Name);
    // Without a configured CSS folder no HTML file appears; the style sheets test below adds it.
    EXPECT_EQ(written, QStringList({"3-2.png", "3-2.txt", "3-2.xml"}));
    const QImage picture(out_.filePath("3-2.png"));
    // The sample league has four teams, so the picture must be taller than 4 * 10 pixels.
    EXPECT_GT(picture.height(), 4 * 10);
    const QByteArray text = testsupport::readFile(out_.filePath("3-2.txt"));
    // Page 2 is in reverse order; the text is UTF-8.
    EXPECT_TRUE(text.contains("Ajax\nBayern\nM\xC3\xA1laga\nOlympique Lyon\n"))
        << text.toStdString();
}

TEST_F(WindowDump, WithAConfigurationHoldingTheStyleSheetsItWritesAllFourOutputs) {
    // The program's own settings in the test's configuration folder.
    const QString css = out_.path() + "/css";
    QDir().mkpath(css);
    out_.write("css/default.css", "body {}\n");
    out_.write("css/3-1.css", ".clsTeam {}\n");
    platform::IniFile settings =
        platform::IniFile::settingsKey(platform::fromAnsi(application_.RegistryKey(false)));
    ASSERT_TRUE(settings.writeFileName("Folder", "CSS", css));

    const QString pages = out_.path() + "/pages";
    // --config points at the configuration folder under the environment's home, where the settings
    // written just above are kept.
    ASSERT_EQ(Run({League(), "3", "--page", "1", "--config", environment_->home() + "/config",
                   "--out", pages}),
              windowdump::Made)
        << errors_.str();
    EXPECT_EQ(QDir(pages).entryList(QDir::Files, QDir::Name),
              QStringList({"3-1.html", "3-1.png", "3-1.txt", "3-1.xml"}));
    EXPECT_TRUE(testsupport::readFile(pages + "/3-1.html").contains("clsTeam")) << errors_.str();
}

TEST_F(WindowDump, WithoutAPageItWritesEveryPageOfTheWindow) {
    ASSERT_EQ(Run({League(), "3", "--out", out_.path()}), windowdump::Made) << errors_.str();
    EXPECT_EQ(QDir(out_.path()).entryList({"*.png"}, QDir::Files, QDir::Name),
              QStringList({"3-1.png", "3-2.png"}));
    // --page all writes every page like a run without --page, and the --text value does not stop
    // the run.
    ASSERT_EQ(Run({League(), "3", "--page", "all", "--param", "2", "--text", "ignored", "--out",
                   out_.path()}),
              windowdump::Made)
        << errors_.str();
    // The --param value reaches the window: with 2, page 1's text names Ajax twice.
    EXPECT_EQ(testsupport::readFile(out_.filePath("3-1.txt")).count("Ajax"), 2) << "P1 = 2";
}

TEST_F(WindowDump, AKindThatDoesNotExistAnswers2AndErrorsAnswer1WithTheirReason) {
    EXPECT_EQ(Run({League(), "20", "--out", out_.path()}), windowdump::NoSuchKind);
    EXPECT_NE(errors_.str().find("20"), std::string::npos);
    // Appending x gives a league path with no file behind it, so Run fails and names the league.
    EXPECT_EQ(Run({League() + "x", "3", "--out", out_.path()}), windowdump::Failed);
    EXPECT_NE(errors_.str().find("league"), std::string::npos);
    // Without --out Run fails and prints its usage text.
    EXPECT_EQ(Run({League(), "3"}), windowdump::Failed);
    EXPECT_NE(errors_.str().find("usage"), std::string::npos);
    EXPECT_EQ(Run({League(), "3", "--page", "x", "--out", out_.path()}), windowdump::Failed);
    EXPECT_EQ(Run({League(), "3", "--language", "brezolxx", "--out", out_.path()}),
              windowdump::Failed);
    // None of the failing runs above wrote any file into the output folder.
    EXPECT_TRUE(QDir(out_.path()).entryList(QDir::Files).isEmpty());
}

} // namespace
