#pragma once

#include "binding/GestLibrairies.h"
#include "binding/Language.h"
#include "binding/PrmSoftware.h"
#include "TempFolder.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace commandstest {

// A home and configuration folder of the test's own, the program folder of
// the build, the English language and fresh settings.
class ProgramEnvironment {
public:
    ProgramEnvironment();
    ~ProgramEnvironment();
    QString home() const { return home_.path(); }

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

} // namespace commandstest
