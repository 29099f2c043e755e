/*
 * Defines the C entry points that a host program looks up by name. Each one forwards to the
 * TDialogLibrary singleton after checking its pointers: a required pointer that is null makes it
 * return without touching anything. The forwarded call runs inside guarded, so an exception never
 * crosses the C boundary. Null text pointers are read as empty strings, and the interface and
 * version answers are constants.
 */
#include "DialogLibrary.h"
#include "PathLimits.h"

#include <cstdint>
#include <cstring>

// The exports of BrezolDlg. Out-parameters are left alone when the caller
// passes none; no exception leaves an export.

namespace {

constexpr std::uint16_t interfaceNumber = 2;
// Not the project version: the program accepts a dialog library from version
// 1.1 on, so this library answers its own version.
constexpr std::uint16_t versionMajor = 1;
constexpr std::uint16_t versionMinor = 1;
constexpr std::uint16_t versionRelease = 0;

// The size of the caller's buffer of SelectDataFolder: a folder's name.
constexpr std::size_t folderBufferSize = platform::nameBufferSize;

TDialogLibrary& library() {
    return TDialogLibrary::instance();
}

std::string textOf(const char* text) {
    return text ? std::string(text) : std::string();
}

// catch (...) swallows every exception; outputs written before the throw stay as they were
// written.
template <typename Call> void guarded(Call call) {
    try {
        call();
    } catch (...) {
    }
}

} // namespace

// extern "C" keeps the names unmangled, and default visibility exports them even when the build
// hides symbols by default.
#define DLG_EXPORT extern "C" __attribute__((visibility("default")))

DLG_EXPORT void GetInterfaceNumber(std::uint16_t* number) {
    if (number)
        *number = interfaceNumber;
}

DLG_EXPORT void GetVersion(std::uint16_t* major, std::uint16_t* minor, std::uint16_t* release) {
    if (major)
        *major = versionMajor;
    if (minor)
        *minor = versionMinor;
    if (release)
        *release = versionRelease;
}

DLG_EXPORT void Start(void* hostWindow) {
    guarded([&] { library().Start(static_cast<QWidget*>(hostWindow)); });
}

DLG_EXPORT void Stop() {
    guarded([] { library().Stop(); });
}

DLG_EXPORT void SetHelpFileName(const char* fileName) {
    guarded([&] { library().SetHelpFileName(textOf(fileName)); });
}

DLG_EXPORT void SetLanguage(const char* languageLibraryFileName) {
    guarded([&] { library().SetLanguage(textOf(languageLibraryFileName)); });
}

DLG_EXPORT void SelectNumDay(std::uint16_t titleTextId, std::uint16_t count, std::uint16_t* day) {
    if (day)
        guarded([&] { library().SelectNumDay(titleTextId, count, *day); });
}

DLG_EXPORT void SelectNumDayInterval(std::uint16_t titleTextId, const std::uint16_t* days,
                                     std::uint16_t count, std::uint16_t* position) {
    if (!position)
        return;
    // Null days with any count becomes an empty span, which SelectNumDayInterval answers with
    // position 0.
    if (!days)
        count = 0;
    guarded([&] { library().SelectNumDayInterval(titleTextId, {days, count}, *position); });
}

DLG_EXPORT void SelectDataFolder(char** folder) {
    if (!folder || !*folder)
        return;
    guarded([&] {
        // The caller's buffer holds folderBufferSize bytes. strnlen reads at most folderBufferSize
        // − 1 of them, so an unterminated buffer is never read past its end.
        std::string chosen(*folder, strnlen(*folder, folderBufferSize - 1));
        library().SelectDataFolder(chosen);
        // The choice refuses a folder too long for the buffer: it is never cut.
        if (chosen.size() >= folderBufferSize)
            chosen.clear();
        // Writes at most chosen.size() + 1 ≤ folderBufferSize bytes, the terminator included; a
        // cleared choice writes a single zero byte.
        std::memcpy(*folder, chosen.c_str(), chosen.size() + 1);
    });
}

DLG_EXPORT void StatisticWindow(std::uint16_t* dontShowAgain) {
    if (dontShowAgain)
        guarded([&] { library().StatisticWindow(*dontShowAgain); });
}

DLG_EXPORT void HintDay(const char* tipsFileName, std::uint16_t* showAtStart) {
    if (showAtStart)
        guarded([&] { library().HintDay(textOf(tipsFileName), *showAtStart); });
}

DLG_EXPORT void SelectTable(std::int32_t numberOfMatchdays, std::int32_t lastPlayedMatchday,
                            std::uint16_t* tableKind, std::uint16_t* venue,
                            std::uint16_t* firstMatchday, std::uint16_t* lastMatchday,
                            std::uint16_t* matchdayCount, std::uint16_t* lastMatchesMode,
                            std::uint16_t* ok) {
    // All seven pointers are required. Without a language manager, the six values are written back
    // unchanged and ok is left untouched.
    if (!tableKind || !venue || !firstMatchday || !lastMatchday || !matchdayCount ||
        !lastMatchesMode || !ok)
        return;
    guarded([&] {
        TTableValues values{*tableKind,    *venue,         *firstMatchday,
                            *lastMatchday, *matchdayCount, *lastMatchesMode};
        // The six table values are copied back even on cancel, when SelectTable has left them as
        // they were passed in.
        library().SelectTable(numberOfMatchdays, lastPlayedMatchday, values, *ok);
        *tableKind = values.tableKind;
        *venue = values.venue;
        *firstMatchday = values.firstMatchday;
        *lastMatchday = values.lastMatchday;
        *matchdayCount = values.matchdayCount;
        *lastMatchesMode = values.lastMatchesMode;
    });
}

DLG_EXPORT void EditLeague(std::uint16_t enabledModes, std::uint16_t* expertMode,
                           std::uint16_t* choice) {
    // Both pointers are required, because EditLeague may rewrite either of them.
    if (expertMode && choice)
        guarded([&] { library().EditLeague(enabledModes, *expertMode, *choice); });
}

DLG_EXPORT void SelectDateIntervalGames(std::uint16_t* beginDay, std::uint16_t* beginMonth,
                                        std::uint16_t* beginYear, std::uint16_t* endDay,
                                        std::uint16_t* endMonth, std::uint16_t* endYear,
                                        std::uint16_t* allLeagues, std::uint16_t* ok) {
    // All eight pointers are required, because on accept SelectDateIntervalGames rewrites every
    // one of them.
    if (beginDay && beginMonth && beginYear && endDay && endMonth && endYear && allLeagues && ok)
        guarded([&] {
            library().SelectDateIntervalGames(*beginDay, *beginMonth, *beginYear, *endDay,
                                              *endMonth, *endYear, *allLeagues, *ok);
        });
}

DLG_EXPORT void MessageBoxRichEdit(const char* text, const char* fileName, std::uint16_t* yes) {
    // Only the answer pointer is required; a null text or file name is read as empty, so with both
    // null nothing is shown.
    if (yes)
        guarded([&] { library().MessageBoxRichEdit(textOf(text), textOf(fileName), *yes); });
}
