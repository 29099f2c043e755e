// The exports of BrezolFlag.so.
#include "CodePage.h"
#include "ExportBuffer.h"
#include "FlagLibrary.h"

#include <cstdint>
#include <QWidget>

namespace {

// Answered by GetInterfaceNumber and GetVersion.
constexpr exportbuffer::LibraryVersion version{2, 1, 2, 0};
// The same text number as the dialog's title, read from the current language.
constexpr int libraryNameText = 58002;

// Created on first use and shared by every export, so the catalogue and language state last
// between calls.
TFlagLibrary& library() {
    static TFlagLibrary state;
    return state;
}

// Plain text goes through the ANSI conversion before it is copied; file names use copyName
// instead.
void answer(char** buffer, const QString& value) {
    exportbuffer::copyText(buffer, platform::toAnsi(value));
}

void answerName(char** buffer, const QString& name) {
    exportbuffer::copyName(buffer, name);
}

} // namespace

BREZOL_EXPORT void GetInterfaceNumber(uint16_t* number) {
    version.answerInterface(number);
}

BREZOL_EXPORT void GetVersion(uint16_t* major, uint16_t* minor, uint16_t* release) {
    version.answerVersion(major, minor, release);
}

BREZOL_EXPORT void Start(void* window, const char* settingsKey, const char* applicationName,
                         const char* userName) {
    exportbuffer::guarded([&] {
        // The host's window handle is taken as a QWidget pointer, and the three strings are read
        // through textOf.
        library().Start(static_cast<QWidget*>(window), exportbuffer::textOf(settingsKey),
                        exportbuffer::textOf(applicationName), exportbuffer::textOf(userName));
    });
}

BREZOL_EXPORT void Stop() {
    exportbuffer::guarded([] { library().Stop(); });
}

BREZOL_EXPORT void SetFolder(const char* folder) {
    exportbuffer::guarded([&] { library().SetFolder(exportbuffer::nameOf(folder)); });
}

BREZOL_EXPORT void SetHelpFileName(const char* fileName) {
    exportbuffer::guarded([&] { library().SetHelpFileName(exportbuffer::nameOf(fileName)); });
}

BREZOL_EXPORT void SetLanguage(const char* fileName) {
    // The language file name is passed on as raw bytes, with null read as an empty name.
    exportbuffer::guarded([&] { library().SetLanguage(fileName ? fileName : ""); });
}

BREZOL_EXPORT void SetCountryDict(const char* fileName) {
    exportbuffer::guarded([&] { library().SetCountryDict(exportbuffer::nameOf(fileName)); });
}

BREZOL_EXPORT void SetCountriesFileName(const char* fileName) {
    exportbuffer::guarded([&] {
        // Exports that need the catalogue do nothing when library().catalogue() is null, and the
        // getters answer an empty text or zero.
        if (auto* flags = library().catalogue())
            flags->ReadCountryList(exportbuffer::nameOf(fileName));
    });
}

BREZOL_EXPORT void SearchFlags() {
    exportbuffer::guarded([] {
        if (auto* flags = library().catalogue())
            flags->Rebuild();
    });
}

BREZOL_EXPORT void GetFlagFolderName(char** buffer) {
    exportbuffer::guarded([&] {
        const auto* flags = library().catalogue();
        answerName(buffer, flags ? flags->GetFolder() : QString());
    });
}

BREZOL_EXPORT void GetFileExtName(char** buffer) {
    // The extension and the description need no catalogue and are copied without guarded or any
    // conversion.
    exportbuffer::copyText(buffer, TFlagProc::fileExtension);
}

BREZOL_EXPORT void GetFileExtDescr(char** buffer) {
    exportbuffer::copyText(buffer, TFlagProc::fileDescription);
}

BREZOL_EXPORT void GetNumberFlags(uint16_t* count) {
    exportbuffer::guarded([&] {
        const auto* flags = library().catalogue();
        // The count is narrowed to 16 bits for the host.
        exportbuffer::writeNumber(count, flags ? static_cast<uint16_t>(flags->GetCount()) : 0);
    });
}

BREZOL_EXPORT void GetCountryName(uint16_t index, char** buffer) {
    exportbuffer::guarded([&] {
        const auto* flags = library().catalogue();
        answer(buffer, flags ? flags->GetCountry(index) : QString());
    });
}

BREZOL_EXPORT void GetFileName(uint16_t index, char** buffer) {
    exportbuffer::guarded([&] {
        const auto* flags = library().catalogue();
        answerName(buffer, flags ? flags->GetFileName(index) : QString());
    });
}

BREZOL_EXPORT void GetCopyright(const char* country, char* buffer) {
    exportbuffer::guarded([&] {
        auto* flags = library().catalogue();
        exportbuffer::copyText(
            buffer,
            platform::toAnsi(flags ? flags->GetCopyright(exportbuffer::textOf(country)) : ""));
    });
}

BREZOL_EXPORT void GetNumberAnimation(const char* country, uint16_t* count) {
    exportbuffer::guarded([&] {
        auto* flags = library().catalogue();
        exportbuffer::writeNumber(count, flags ? static_cast<uint16_t>(flags->GetNumberAnimation(
                                                     exportbuffer::textOf(country)))
                                               : 0);
    });
}

BREZOL_EXPORT void GetAnimation(const char* country, uint16_t frame, char* buffer,
                                uint16_t* transparent, uint16_t* ok) {
    exportbuffer::guarded([&] {
        auto* flags = library().catalogue();
        // Without a catalogue nothing is written, not even ok.
        if (!flags)
            return;
        const TFlagProc::Frame written = flags->GetAnimation(exportbuffer::textOf(country), frame);
        // ok is 1 or 0; on failure, buffer and transparent are left as the caller set them.
        exportbuffer::writeNumber(ok, written.ok ? 1 : 0);
        if (!written.ok)
            return;
        exportbuffer::copyName(buffer, written.fileName);
        exportbuffer::writeNumber(transparent, written.transparent ? 1 : 0);
    });
}

BREZOL_EXPORT void CreateFlag(const char* country, const char* picture, uint16_t option) {
    exportbuffer::guarded([&] {
        // option reaches TFlagProc::CreateFlag, which writes nothing unless it is 0 or 1.
        if (auto* flags = library().catalogue())
            flags->CreateFlag(exportbuffer::textOf(country), exportbuffer::nameOf(picture), option);
    });
}

BREZOL_EXPORT void LoadFlag(const char* name) {
    exportbuffer::guarded([&] {
        if (auto* flags = library().catalogue())
            flags->LoadFlag(exportbuffer::nameOf(name));
    });
}

BREZOL_EXPORT void SetFlag(const char* country, const char* file) {
    exportbuffer::guarded([&] {
        if (auto* flags = library().catalogue())
            flags->SetFlag(exportbuffer::textOf(country), exportbuffer::nameOf(file));
    });
}

BREZOL_EXPORT void ModifyTransparentFlag(const char* country, uint16_t value) {
    exportbuffer::guarded([&] {
        // Any value other than 1 is stored as opaque.
        if (auto* flags = library().catalogue())
            flags->ModifyTransparentFlag(exportbuffer::textOf(country), value);
    });
}

BREZOL_EXPORT void GetLibraryName(char** buffer) {
    exportbuffer::guarded([&] {
        const auto* langMgr = library().langMgr();
        // Empty when no language is loaded.
        exportbuffer::copyText(buffer, langMgr ? langMgr->GetAnsiString(libraryNameText) : "");
    });
}

BREZOL_EXPORT void ShowDialogConfig(uint16_t* message) {
    // The dialog's result number is written to message.
    exportbuffer::guarded(
        [&] { exportbuffer::writeNumber(message, library().ShowDialogConfig()); });
}
