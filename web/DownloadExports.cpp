/*
 * Exports the web library's C entry points. Each runs inside guarded, so no exception escapes, and
 * each does nothing more when the module has no library. Operations that take and give back a
 * folder or file name go through withFolder, which clears the downloader's cancel and failure
 * state with beginOperation, passes the buffer's name in and copies the result back. Version
 * checks go through versionCheck. Status pointers are set to a failure value first, so an early
 * return or an exception leaves that value.
 */
#include "ExportSupport.h"
#include "LeagueDownloads.h"
#include "ServerPictures.h"
#include "VersionCheck.h"
#include "WebLibrary.h"
#include "WebModule.h"

#include <cstdint>
#include <QWidget>

using namespace webexports;

namespace {

// Runs an operation that answers a code and a folder in the caller's buffer:
// `code` holds `failure` from the start, so that an operation that cannot end
// (not started, or an error raised inside) never reads as done; the folder is
// read before and written back after the operation.
template <typename Operation>
void withFolder(char** folder, std::uint16_t* code, std::uint16_t failure, Operation operation) {
    if (code)
        *code = failure;
    guarded([&] {
        if (TWebLibrary* library = webmodule::library()) {
            library->downloader().beginOperation();
            // The buffer's current name is the operation's input, converted from file-system
            // bytes.
            QString value = path(bufferName(folder));
            const std::uint16_t result = operation(*library, value);
            // The name is written back even when the operation reports a failure; an exception
            // inside the operation skips both this and the code, leaving the preset failure.
            setPath(folder, value);
            if (code)
                *code = result;
        }
    });
}

// A version check answers Read 0 unless it ends.
template <typename Check> void versionCheck(std::uint16_t* read, Check check) {
    // Only read is preset; major, minor, release and newer are left to checkDelivery or
    // checkDevelopment.
    if (read)
        *read = 0;
    guarded([&] {
        if (TWebLibrary* library = webmodule::library()) {
            library->downloader().beginOperation();
            check(*library);
        }
    });
}

// The Get exports report notStarted, the downloader's failed code 1000, when they cannot run; the
// Check and Load exports report 0 instead.
constexpr std::uint16_t notStarted = TDownloader::failed;
constexpr std::uint16_t notDone = 0;

} // namespace

BREZOL_EXPORT void SetWndHandle(void* window) {
    guarded([&] {
        if (TWebLibrary* library = webmodule::library())
            library->downloader().setProgressWindow(static_cast<QWidget*>(window));
    });
}

BREZOL_EXPORT void ShowProgress(std::uint16_t mode) {
    guarded([&] {
        if (TWebLibrary* library = webmodule::library())
            library->downloader().setDisplayMode(mode);
    });
}

BREZOL_EXPORT void CheckNewVersion(std::uint16_t* major, std::uint16_t* minor,
                                   std::uint16_t* release, std::uint16_t* read,
                                   std::uint16_t* newer) {
    versionCheck(read, [&](TWebLibrary& library) {
        // All five pointers must be non-null for the check to run; otherwise read stays 0.
        if (major && minor && release && read && newer)
            TVersionCheck(library).checkDelivery({major, minor, release}, *read, *newer);
    });
}

BREZOL_EXPORT void CheckDevelopmentVersion(std::uint16_t* major, std::uint16_t* minor,
                                           std::uint16_t* development, std::uint16_t* release,
                                           std::uint16_t* read, std::uint16_t* newer) {
    versionCheck(read, [&](TWebLibrary& library) {
        if (major && minor && development && release && read && newer)
            TVersionCheck(library).checkDevelopment({major, minor, development, release}, *read,
                                                    *newer);
    });
}

BREZOL_EXPORT void CheckFlagCountry(const char* country, char** folder, std::uint16_t* ok) {
    withFolder(folder, ok, notDone, [&](TWebLibrary& library, QString& value) {
        // result starts at 0, the same value as notDone.
        std::uint16_t result = 0;
        TServerPictures(library).checkFlagCountry(wide(text(country)), value, result);
        return result;
    });
}

BREZOL_EXPORT void CheckBlazonsLeague(std::uint16_t firstYear, std::uint16_t secondYear,
                                      const char* country, const char* leagueName,
                                      char** targetFile, std::uint16_t* ok) {
    withFolder(targetFile, ok, notDone, [&](TWebLibrary& library, QString& value) {
        std::uint16_t result = 0;
        TServerPictures(library).checkBlazonsLeague(firstYear, secondYear, wide(text(country)),
                                                    wide(text(leagueName)), value, result);
        return result;
    });
}

BREZOL_EXPORT void LoadLeagueFile(const char* serverName, char** folder, std::uint16_t* ok) {
    withFolder(folder, ok, notDone, [&](TWebLibrary& library, QString& value) {
        return TLeagueDownloads(library).loadLeagueFile(wide(text(serverName)), value);
    });
}

BREZOL_EXPORT void CheckLeagues(char** buffer, std::uint16_t* ok) {
    withFolder(buffer, ok, notDone, [&](TWebLibrary& library, QString& value) {
        return TLeagueDownloads(library).checkLeagues(value);
    });
}

BREZOL_EXPORT void GetLeaguesList(char** folder, std::uint16_t* code) {
    withFolder(folder, code, notStarted, [&](TWebLibrary& library, QString& value) {
        return TLeagueDownloads(library).getLeaguesList(value);
    });
}

BREZOL_EXPORT void GetLeagueFromName(const char* idName, char** folder, std::uint16_t* code) {
    withFolder(folder, code, notStarted, [&](TWebLibrary& library, QString& value) {
        // The false here and the true in GetLeagueSubscribeFromName are the only difference
        // between the two exports.
        return TLeagueDownloads(library).getLeague(text(idName), false, value);
    });
}

BREZOL_EXPORT void GetLeagueSubscribeFromName(const char* idName, char** folder,
                                              std::uint16_t* code) {
    withFolder(folder, code, notStarted, [&](TWebLibrary& library, QString& value) {
        return TLeagueDownloads(library).getLeague(text(idName), true, value);
    });
}

BREZOL_EXPORT void GetFile(const char* serverPath, char** folder, std::uint16_t* code) {
    withFolder(folder, code, notStarted, [&](TWebLibrary& library, QString& value) {
        return TLeagueDownloads(library).getFile(wide(text(serverPath)), value);
    });
}

BREZOL_EXPORT void ExtractFile(const char* archiveFileName, const char* folder,
                               char** extractedName, std::uint16_t* code) {
    // Preset before guarded, as withFolder does, but with the unpacking code rather than a
    // downloader code.
    if (code)
        *code = TLeagueDownloads::notUnzipped;
    guarded([&] {
        std::uint16_t result = TLeagueDownloads::notUnzipped;
        QString name;
        // Unlike withFolder, no beginOperation is called here, so an earlier cancel and failure
        // cause stay in place.
        TWebLibrary* library = webmodule::library();
        // Without a library, or when unzip answers false, the code stays notUnzipped and
        // extractedName is left untouched.
        if (library && library->extractor().unzip(path(text(folder)), path(text(archiveFileName)),
                                                  TZipExtractor::Kind::any, name)) {
            exportbuffer::copyName(extractedName, name);
            // Success reports the downloader's done code, 0, not an unzipping code.
            result = TDownloader::done;
        }
        if (code)
            *code = result;
    });
}

// The cause in the current language library's own encoding, as its texts
// come; a cause longer than the caller's buffer leaves it empty.
BREZOL_EXPORT void GetFailureText(std::uint16_t textSize, char** textBuffer) {
    guarded([&] {
        // Without a usable buffer nothing is written; otherwise it is emptied first, so a missing
        // library or a cause that does not fit leaves an empty string.
        if (textSize == 0 || !textBuffer || !*textBuffer)
            return;
        **textBuffer = '\0';
        if (TWebLibrary* library = webmodule::library()) {
            const QString& cause = library->downloader().failureCause();
            // A Unicode language library gets the cause as UTF-8, any other as ANSI; the bytes
            // must be fewer than textSize, so a textSize of 10 takes at most 9 bytes plus the
            // zero.
            copyIfFits(textBuffer, textSize,
                       library->langMgr().IsUnicode() ? cause.toUtf8().toStdString()
                                                      : platform::toAnsi(cause));
        }
    });
}
