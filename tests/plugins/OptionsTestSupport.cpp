/*
 * ProgramServices points XDG_CONFIG_HOME at a temporary folder, loads the libraries and the
 * English language from the build's program folder, then switches to the test's program folder
 * before creating the settings. Its destructor releases them in reverse and restores the saved
 * variable. MessageSink keeps the number and first parameter of each WindowMessage it receives.
 */
#include "OptionsTestSupport.h"

#include "ProgramFolder.h"
#include "TestPaths.h"
#include "WindowMessage.h"

namespace pluginstest {

ProgramServices::ProgramServices(const QString& programFolder)
    : savedConfig_(qgetenv("XDG_CONFIG_HOME")) {
    qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
    platform::setProgramFolder(testsupport::programDir());
    libraries = std::make_unique<TGestLibrairies>();
    language = std::make_unique<TLanguage>(*libraries);
    // Languages are numbered from 1 to the count; the last one named English stays selected.
    for (int n = 1; n <= language->GetLanguageCount(); ++n)
        if (language->GetLanguageNameW(n) == QStringLiteral("English"))
            language->SelectLanguage(n);
    platform::setProgramFolder(programFolder);
    settings = std::make_unique<TPrmSoftware>(QStringLiteral("Brezolant\\OptionsFormer"),
                                              QStringLiteral("Brezolant\\Options"),
                                              QStringList{QStringLiteral("brezol")});
}

ProgramServices::~ProgramServices() {
    // Reverse order of creation: language was built from *libraries and must go first.
    settings.reset();
    language.reset();
    libraries.reset();
    qputenv("XDG_CONFIG_HOME", savedConfig_);
}

bool MessageSink::event(QEvent* event) {
    // Every other event keeps QObject's handling.
    if (event->type() != platform::WindowMessage::eventType)
        return QObject::event(event);
    const auto* message = static_cast<platform::WindowMessage*>(event);
    messages.emplace_back(message->message(), message->wParam());
    return true;
}

} // namespace pluginstest
