#pragma once

#include "binding/GestLibrairies.h"
#include "binding/Language.h"
#include "binding/PrmSoftware.h"
#include "TempFolder.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace commandstest {

// A home and configuration folder of the test's own, the program folder of
// the build, the English language and fresh settings.
class ProgramEnvironment {
public:
    ProgramEnvironment();
    ~ProgramEnvironment();
    QString home() const { return home_.path(); }
    // Selects the language library whose file name holds `name` ("brezolgr").
    void SelectLanguage(const char* name);

    std::unique_ptr<TGestLibrairies> libraries;
    std::unique_ptr<TLanguage> language;
    std::unique_ptr<TPrmSoftware> settings;

private:
    testsupport::TempFolder home_;
    QByteArray savedHome_;
    QByteArray savedConfig_;
};

// Presses OK in the next save dialog with that file; an empty name cancels.
void answerNextSaveDialog(const QString& fileName);

// Closes every message box that opens while it lives and keeps its text.
class MessageBoxes {
public:
    MessageBoxes();
    QStringList texts;

private:
    QTimer timer_;
};

// The result of a box answered by Enter, as a user taking its preselected
// answer (none closes it without an answer).
inline constexpr int byEnter = -1;

// Closes every modal dialog as it appears with the given result, or by
// Enter, while it lives, and keeps their class names.
class ModalCloser {
public:
    explicit ModalCloser(int result);
    QStringList closed;
    QStringList titles;

private:
    QTimer timer_;
};

} // namespace commandstest
