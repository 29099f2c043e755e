/*
 * Holds the command tests' shared helpers. A program environment gives each test its own home and
 * configuration folders, the build's program folder, the English language library and fresh
 * settings, and it restores the previous home and configuration variables when destroyed. The
 * other helpers answer modal dialogs that a command opens while the test is blocked inside it. The
 * save-dialog helper fires once, on the next pass of the event loop. The message-box and dialog
 * closers poll every 10 ms for as long as they live.
 */
#include "CommandsFixture.h"

#include "AnswerByEnter.h"
#include "MessageForm.h"
#include "ProgramFolder.h"
#include "TestApplication.h"
#include "TestPaths.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

namespace commandstest {

// The old values are read in the initializer list, before the body overwrites them, so the
// destructor can put them back.
ProgramEnvironment::ProgramEnvironment()
    : savedHome_(qgetenv("HOME")), savedConfig_(qgetenv("XDG_CONFIG_HOME")) {
    testsupport::ensureGuiApplication();
    qputenv("HOME", home_.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home_.path() + "/config").toLocal8Bit());
    platform::setProgramFolder(testsupport::programDir());
    libraries = std::make_unique<TGestLibrairies>();
    language = std::make_unique<TLanguage>(*libraries);
    SelectLanguage("brezolen");
    settings = std::make_unique<TPrmSoftware>("Brezolant\\CommandsFormer", "Brezolant\\Commands",
                                              QStringList{"brezol"});
}

void ProgramEnvironment::SelectLanguage(const char* name) {
    // Languages are numbered from 1. The first one whose library file name contains the text stays
    // selected; if none does, the test is marked failed and the last language tried stays
    // selected.
    for (int n = 1; n <= language->GetLanguageCount(); ++n) {
        language->SelectLanguage(n);
        if (language->GetLibraryFileName().find(name) != std::string::npos)
            return;
    }
    ADD_FAILURE() << "no language library " << name;
}

// The language was built from the libraries, so it is destroyed first. All three go before the
// program folder and variables are reset.
ProgramEnvironment::~ProgramEnvironment() {
    settings.reset();
    language.reset();
    libraries.reset();
    platform::setProgramFolder(QString());
    qputenv("HOME", savedHome_);
    qputenv("XDG_CONFIG_HOME", savedConfig_);
}

void answerNextSaveDialog(const QString& fileName) {
    // Deferred to the event loop so that it runs once the save dialog's own loop has started. If
    // no file dialog is modal at that moment, it does nothing.
    QTimer::singleShot(0, [fileName] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (fileName.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(fileName);
        // accept is not public on QFileDialog, so it is called through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

MessageBoxes::MessageBoxes() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        auto* box = dynamic_cast<TMessageForm*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // The box must have a label named Message; its text is kept before the box is rejected.
        texts.append(box->findChild<QLabel*>(QStringLiteral("Message"))->text());
        box->reject();
    });
    timer_.start(10);
}

ModalCloser::ModalCloser(int result) {
    QObject::connect(&timer_, &QTimer::timeout, [this, result] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        closed.append(QString::fromLatin1(dialog->metaObject()->className()));
        titles.append(dialog->windowTitle());
        // byEnter answers as a user pressing Enter would; any other value is handed to done as the
        // dialog's result.
        if (result == byEnter)
            testsupport::AnswerByEnter(*dialog);
        else
            dialog->done(result);
    });
    timer_.start(10);
}

} // namespace commandstest
