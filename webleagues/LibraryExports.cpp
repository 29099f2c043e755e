// The exports of BrezolLeagues.so: life cycle, setters and answers.
#include "BrezolVersion.h"
#include "ExportBuffer.h"
#include "FrmWizardManageLeagues.h"
#include "LeaguesLibrary.h"
#include "LocalLeagues.h"

#include <cstdint>

using exportbuffer::guarded;
using exportbuffer::nameOf;
using exportbuffer::textOf;

namespace {

constexpr int libraryNameText = 58016;

std::string bytesOf(const char* value) {
    return value ? std::string(value) : std::string();
}

} // namespace

BREZOL_EXPORT void Start(void* hostWindow, const char* settingsKey, const void* /*webLibrary*/) {
    guarded(
        [&] { leaguesLibrary().Start(static_cast<QWidget*>(hostWindow), textOf(settingsKey)); });
}

BREZOL_EXPORT void Stop() {
    guarded([] { leaguesLibrary().Stop(); });
}

BREZOL_EXPORT void SetLanguage(const char* fileName) {
    guarded([&] { leaguesLibrary().SetLanguage(bytesOf(fileName)); });
}

BREZOL_EXPORT void SetCountryDict(const char* fileName) {
    guarded([&] { leaguesLibrary().SetCountryDict(nameOf(fileName)); });
}

BREZOL_EXPORT void SetHelpFileName(const char* fileName) {
    guarded([&] { leaguesLibrary().SetHelpFileName(nameOf(fileName)); });
}

BREZOL_EXPORT void SetDataLibraryName(const char* fileName) {
    guarded([&] { leaguesLibrary().SetDataLibraryName(bytesOf(fileName)); });
}

// The host still tells the league list, data folder and temporary file; this
// library finds them itself.
BREZOL_EXPORT void SetLeagueFileName(void*, const char*, const char*, const char*, std::uint16_t) {}

BREZOL_EXPORT void SetUserLeagueFileName(const char*) {}

// The host uses this library without an interface test: nothing is written.
BREZOL_EXPORT void GetInterfaceNumber(std::uint16_t*) {}

BREZOL_EXPORT void GetVersion(std::uint16_t* major, std::uint16_t* minor, std::uint16_t* release) {
    exportbuffer::writeNumber(major, BREZOL_VERSION_MAJOR);
    exportbuffer::writeNumber(minor, BREZOL_VERSION_MINOR);
    exportbuffer::writeNumber(release, BREZOL_VERSION_RELEASE);
}

BREZOL_EXPORT void GetLibraryName(char** buffer) {
    guarded([&] {
        const TLangMgr* langMgr = leaguesLibrary().langMgr();
        exportbuffer::copyText(buffer, langMgr ? langMgr->GetAnsiString(libraryNameText) : "");
    });
}

BREZOL_EXPORT void GetDialogConfigState(std::uint16_t* state) {
    exportbuffer::writeNumber(state, 0);
    guarded([&] { exportbuffer::writeNumber(state, GetLeagueFileCount() > 0); });
}

BREZOL_EXPORT void CheckAutoDownload(std::uint16_t* due) {
    exportbuffer::writeNumber(due, 0);
    guarded([&] { exportbuffer::writeNumber(due, leaguesLibrary().CheckAutoDownload()); });
}

BREZOL_EXPORT void StartAutoDownload(std::uint16_t* result, char** reportBuffer) {
    exportbuffer::writeNumber(result, 0);
    guarded([&] {
        QString report;
        const bool fetched = leaguesLibrary().StartAutoDownload(report);
        // Also without a league fetched, so that the host shows the leagues refused.
        if (!report.isEmpty())
            exportbuffer::copyName(reportBuffer, report);
        exportbuffer::writeNumber(result, fetched);
    });
}

// Shown only with a language; the host is never sent a message (answer 0).
BREZOL_EXPORT void ShowDialogConfig(std::uint16_t* result) {
    guarded([&] {
        if (leaguesLibrary().ShowDialogConfig())
            exportbuffer::writeNumber(result, 0);
    });
}

BREZOL_EXPORT void DlgWizardConfig(std::uint16_t* result) {
    exportbuffer::writeNumber(result, 0);
    guarded([&] { exportbuffer::writeNumber(result, leaguesLibrary().DlgWizardConfig()); });
}

BREZOL_EXPORT void DlgWizardManage(std::uint16_t* result) {
    exportbuffer::writeNumber(result, 0);
    guarded([&] {
        exportbuffer::writeNumber(
            result, leaguesLibrary().ManageLeagues(TFormWizardManageLeagues::actionStep));
    });
}

// The wizard opened on the server's leagues.
BREZOL_EXPORT void SelectLeagues(std::uint16_t* result) {
    exportbuffer::writeNumber(result, 0);
    guarded([&] {
        exportbuffer::writeNumber(
            result, leaguesLibrary().ManageLeagues(TFormWizardManageLeagues::internetListStep));
    });
}
