// The exports of BrezolCfg.so.
#include "CfgLibrary.h"
#include "ExportBuffer.h"

#include <BrezolVersion.h>
#include <cstdint>

namespace {

constexpr exportbuffer::LibraryVersion version{1, BREZOL_VERSION_MAJOR, BREZOL_VERSION_MINOR,
                                               BREZOL_VERSION_RELEASE};

TCfgLibrary& library() {
    return TCfgLibrary::instance();
}

} // namespace

// Answers through the caller's pointer rather than by return value, as GetVersion does for its
// three parts.
BREZOL_EXPORT void GetInterfaceNumber(uint16_t* number) {
    version.answerInterface(number);
}

BREZOL_EXPORT void GetVersion(uint16_t* major, uint16_t* minor, uint16_t* release) {
    version.answerVersion(major, minor, release);
}

// hostWindow is cast to a QWidget pointer, so the caller must pass one or null; both settings keys
// are converted to text before Start runs.
BREZOL_EXPORT void Start(void* hostWindow, const char* formerSettingsKey, const char* settingsKey) {
    exportbuffer::guarded([&] {
        library().Start(static_cast<QWidget*>(hostWindow), exportbuffer::textOf(formerSettingsKey),
                        exportbuffer::textOf(settingsKey));
    });
}

BREZOL_EXPORT void Stop() {
    exportbuffer::guarded([] { library().Stop(); });
}

BREZOL_EXPORT void SetLanguage(const char* languageLibraryFileName) {
    // A null file name is passed on as an empty one.
    exportbuffer::guarded(
        [&] { library().SetLanguage(languageLibraryFileName ? languageLibraryFileName : ""); });
}

BREZOL_EXPORT void SetHelpFileName(const char* fileName) {
    exportbuffer::guarded([&] { library().SetHelpFileName(exportbuffer::nameOf(fileName)); });
}

BREZOL_EXPORT void SetLeagueFileName(const char* dictionaryFileName,
                                     const char* leagueListFileName) {
    exportbuffer::guarded([&] {
        library().SetLeagueFileName(exportbuffer::nameOf(dictionaryFileName),
                                    exportbuffer::nameOf(leagueListFileName));
    });
}

BREZOL_EXPORT void ShowDialog(uint16_t* changed) {
    exportbuffer::guarded([&] {
        // Zero is written before the dialog opens, so *changed reads 0 whenever the second write
        // is not reached.
        exportbuffer::writeNumber(changed, 0);
        const bool confirmed = library().ShowDialog();
        // 1 only when the dialog was confirmed.
        exportbuffer::writeNumber(changed, confirmed ? 1 : 0);
    });
}
