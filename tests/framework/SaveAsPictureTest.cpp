/*
 * Tests saving an MDI window as a picture through the main window's save commands. SetUp opens the
 * 2025-26 sample league, and OpenTitledIn leaves exactly one results window open in a chosen
 * language. The tests then check three things: the file is named by the window's title, a failed
 * write is reported with the file's path and leaves no temporary file, and an existing file is
 * replaced only on Yes. Each save runs under a time limit for modal dialogs, with message boxes
 * and dialog answers captured by helpers.
 */
#include "SampleWindows.h"
#include "WindowFixture.h"

#include "CodePage.h"
#include "GestPict.h"
#include "MessageForm.h"
#include "ModalTimeLimit.h"
#include "ProcessTempFolder.h"
#include "shell/output/SaveWindow.h"
#include "windows/framework/FormMDITmpl.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

namespace {

constexpr int pictureFolder = 2;

// A sample window saved as a picture through the main window's command,
// under its own title in the language of its pages, as the dialog proposes.
class SaveAsPicture : public frameworktest::SampleWindows {
protected:
    void SetUp() override {
        SampleWindows::SetUp();
        output_ = std::make_unique<CSaveWindow>(&main_, *area_, *environment_->settings,
                                                *environment_->language, nullptr);
        OpenLeague("es-2025-26.chp");
    }
    // The saver was built over the fixture's main window and area, so it goes before the base
    // tears them down.
    void TearDown() override {
        output_.reset();
        SampleWindows::TearDown();
    }
    static QStringList temporaryFiles() {
        return QDir(platform::processTempFolder()).entryList(QDir::Files | QDir::NoDotAndDotDot);
    }
    // The last matchday's results in the language, the only window open;
    // answers its title as a file name.
    QString OpenTitledIn(const char* language) {
        // Deletes every sub-window so the new one is the only, and therefore active, window.
        for (QMdiSubWindow* frame : area_->subWindowList())
            delete frame;
        frameworktest::selectLanguage(*environment_->language, language);
        window_ = Open(1, {1, 38});
        if (!window_) {
            ADD_FAILURE() << "no window in " << language;
            return {};
        }
        // Whitespace is collapsed and "/" becomes "_", so the title can be used as one file name
        // with no folder in it.
        return window_->Titre_Fenetre().simplified().replace('/', '_');
    }

    std::unique_ptr<CSaveWindow> output_;
    TFormMDITmpl* window_ = nullptr;
};

TEST_F(SaveAsPicture, APictureIsWrittenUnderTheTitleAsNamedInEveryLanguage) {
    const struct {
        const char* language;
        const char* extension;
        const char* format;
    } cases[] = {
        {"brezolgr", "png", "png"}, {"brezolgr", "gif", "gif"}, {"brezolfr", "jpg", "jpeg"}};
    const QStringList leftBefore = temporaryFiles();
    for (const auto& c : cases) {
        const QString folder =
            folder_.filePath(QStringLiteral("%1-%2").arg(c.language, c.extension));
        ASSERT_TRUE(QDir().mkpath(folder));
        // Each case saves into its own new folder, so the listing after the save shows only that
        // file.
        environment_->settings->SetFolder(pictureFolder, folder);
        const QString name = OpenTitledIn(c.language) + '.' + c.extension;
        const std::string where = name.toStdString();
        const ModalTimeLimit limit(20);
        commandstest::MessageBoxes told;
        // The save dialog is answered with the full path before the command opens it.
        commandstest::answerNextSaveDialog(folder + '/' + name);
        output_->SaveActiveWindowAsPicture();
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{name}) << where;
        QImageReader reader(folder + '/' + name);
        reader.setDecideFormatFromContent(true);
        EXPECT_EQ(reader.format(), QByteArray(c.format)) << where;
        EXPECT_FALSE(reader.read().isNull()) << where;
        EXPECT_TRUE(told.texts.isEmpty()) << where;
        EXPECT_EQ(temporaryFiles(), leftBefore) << where;
        // The name must hold a non-ASCII character; otherwise a wrong encoding of the title would
        // go unnoticed.
        EXPECT_FALSE(platform::isAscii(name)) << where << ": a title of ASCII proves nothing";
    }
}

// A picture the library cannot write, or one that cannot be put in place, is
// told as a file not written, and nothing of it stays behind.
TEST_F(SaveAsPicture, APictureNotWrittenIsToldAndLeavesNoTemporaryFile) {
    const QString name = OpenTitledIn("brezolgr");
    const TGestPict pictures(1, 1, 0);
    ASSERT_TRUE(pictures.IsValid());
    // One path has a folder that does not exist; the other has an extension no picture format
    // matches.
    const QString cases[] = {
        folder_.filePath(QStringLiteral("no such folder/") + name + QStringLiteral(".png")),
        folder_.filePath(name + QStringLiteral(".unknown")),
    };
    // The temporary folder is listed before the saves, so any file a failed save leaves there
    // shows as a difference.
    const QStringList leftBefore = temporaryFiles();
    ASSERT_NE(window_, nullptr);
    for (const QString& file : cases) {
        const ModalTimeLimit limit(20);
        commandstest::MessageBoxes told;
        pictures.Start(&main_);
        output_->SaveWindowAsPicture(*window_, file, pictures, false);
        pictures.Stop();
        EXPECT_FALSE(QFileInfo::exists(file)) << file.toStdString();
        ASSERT_EQ(told.texts.size(), 1) << file.toStdString();
        EXPECT_TRUE(told.texts[0].contains(file)) << told.texts[0].toStdString();
        EXPECT_EQ(temporaryFiles(), leftBefore) << file.toStdString();
    }
}

// A picture saved over a file that exists asks first; only Yes overwrites
// it, Enter answering No.
TEST_F(SaveAsPicture, AFileThatExistsIsOverwrittenOnYesOnly) {
    OpenTitledIn("brezolen");
    ASSERT_NE(window_, nullptr);
    const TGestPict pictures(1, 1, 0);
    ASSERT_TRUE(pictures.IsValid());
    const QString file = folder_.filePath(QStringLiteral("kept.png"));
    const QByteArray kept("the user's own file");
    // Enter must act as No, so only the explicit Yes replaces the contents.
    const struct {
        int answer;
        bool overwritten;
    } cases[] = {
        {ModalResult::No, false}, {commandstest::byEnter, false}, {ModalResult::Yes, true}};
    for (const auto& c : cases) {
        {
            // The file is rewritten before each case, so each answer starts from the same existing
            // file.
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(kept);
        }
        const ModalTimeLimit limit(20);
        commandstest::ModalCloser closer(c.answer);
        pictures.Start(&main_);
        output_->SaveWindowAsPicture(*window_, file, pictures, true);
        pictures.Stop();
        // Exactly one dialog, the overwrite question, must have been shown and closed.
        EXPECT_EQ(closer.closed, QStringList("QDialog")) << c.answer;
        EXPECT_EQ(testsupport::readFile(file) != kept, c.overwritten) << c.answer;
    }
}

} // namespace
