/*
 * Loads the web library by name and wraps its exports in guarded calls. A missing export, or an
 * input too long for the caller's buffers, returns notRun instead of making the call. Download
 * calls pass the folder in a caller buffer and read the library's answer back into it. A download
 * the user cancelled sets the leagues library's shared cancel flag. The log and failure-text
 * exports are looked up on each call rather than kept.
 */
#include "WebBinding.h"

#include "CallerText.h"
#include "ExportCall.h"
#include "FileName.h"
#include "LeaguesLibrary.h"

namespace {

constexpr const char* libraryName = "brezolweb.dll";
// What a download answers when it could not run, and when the user cancelled
// it in the web library's download window.
constexpr std::uint16_t notRun = 1000;
constexpr std::uint16_t cancelledByUser = 1002;

// A download the user cancelled cancels the whole run of downloads.
std::uint16_t noteCancel(std::uint16_t code) {
    if (code == cancelledByUser)
        leaguesLibrary().cancelRequested = true;
    return code;
}

// A folder the caller's name buffer cannot hold whole would be cut to
// another folder, and a name of a league longer than its text buffer to
// another league: such a download does not run.
bool fits(const std::string& folder) {
    return folder.size() < platform::nameBufferSize;
}

} // namespace

TWebBinding::TWebBinding() {
    if (!library_.load(QString::fromLatin1(libraryName)))
        return;
    // Every export is looked up even when another one is missing. bound_ needs only the four used
    // by the automatic download, while IsBoundForWizard checks the wizard's set on its own.
    getLeaguesList_ = library_.function<FolderFunction>("GetLeaguesList");
    getLeagueSubscribeFromName_ =
        library_.function<NameFolderFunction>("GetLeagueSubscribeFromName");
    extractFile_ = library_.function<ExtractFunction>("ExtractFile");
    setWndHandle_ = library_.function<WindowFunction>("SetWndHandle");
    getLeagueFromName_ = library_.function<NameFolderFunction>("GetLeagueFromName");
    getStatusConnection_ = library_.function<StatusFunction>("GetStatusConnection");
    bound_ = getLeaguesList_ && getLeagueSubscribeFromName_ && extractFile_ && setWndHandle_;
}

std::uint16_t TWebBinding::GetLeaguesList(QString& folder) const {
    const std::string text = platform::toFileName(folder);
    if (!getLeaguesList_ || !fits(text))
        return notRun;
    CallerName buffer(text);
    // The code starts as notRun, so an export that never writes it reports the download as not
    // run.
    std::uint16_t code = notRun;
    getLeaguesList_(buffer.pointer(), &code);
    // folder is replaced with whatever the buffer holds, whatever the code.
    folder = platform::fromFileName(buffer.answer());
    return noteCancel(code);
}

bool TWebBinding::IsBoundForWizard() const {
    return getStatusConnection_ && setWndHandle_ && getLeaguesList_ && getLeagueFromName_;
}

std::uint16_t TWebBinding::GetStatusConnection() const {
    // Without the export the state stays 1, read as no connection.
    std::uint16_t state = 1;
    if (getStatusConnection_)
        getStatusConnection_(&state);
    return state;
}

std::uint16_t TWebBinding::GetLeagueSubscribeFromName(const std::string& idName,
                                                      QString& folder) const {
    return GetLeague(getLeagueSubscribeFromName_, idName, folder);
}

std::uint16_t TWebBinding::GetLeagueFromName(const std::string& idName, QString& folder) const {
    return GetLeague(getLeagueFromName_, idName, folder);
}

std::uint16_t TWebBinding::GetLeague(NameFolderFunction function, const std::string& idName,
                                     QString& folder) const {
    const std::string text = platform::toFileName(folder);
    // The name needs room for its terminator in a text buffer of exportcall::textSize, so a name
    // of that size or longer is refused.
    if (!function || !fits(text) || idName.size() >= exportcall::textSize)
        return notRun;
    const CallerText<> name(idName);
    CallerName buffer(text);
    std::uint16_t code = notRun;
    function(name.text(), buffer.pointer(), &code);
    folder = platform::fromFileName(buffer.answer());
    return noteCancel(code);
}

void TWebBinding::SetWndHandle(QWidget* window) const {
    if (setWndHandle_)
        setWndHandle_(window);
}

std::string TWebBinding::GetFailureText() const {
    // The size 1025 is passed to the export as the room it may fill.
    constexpr std::size_t size = 1025;
    const auto function = library_.function<FailureTextFunction>("GetFailureText");
    if (!function)
        return {};
    CallerText<size> text;
    function(std::uint16_t(size), text.pointer());
    return text.answer();
}

std::uint16_t TWebBinding::SetLogFile(const std::string& name, std::uint16_t levelMask) const {
    const auto create = library_.function<SetLogFunction>("SetLogFile");
    if (!create)
        return 0;
    std::uint16_t log = 0;
    const CallerText<> text(name);
    create(text.text(), &log);
    // The level is set only when a log was created, that is when log is non-zero. Without
    // SetLogLevel no level is set.
    if (const auto level = library_.function<LogLevelFunction>("SetLogLevel"); log && level)
        level(log, levelMask);
    return log;
}

int TWebBinding::GetLogCount(std::uint16_t log) const {
    std::uint16_t count = 0;
    if (const auto function = library_.function<LogCountFunction>("GetLogCount"))
        function(log, &count);
    return count;
}

TWebBinding::LogEntry TWebBinding::GetLogEntry(std::uint16_t log, int index) const {
    LogEntry entry;
    const auto function = library_.function<LogEntryFunction>("GetLogEntry");
    if (!function)
        return entry;
    CallerText<> text, time;
    // One less than the buffer size is offered to the export, so the last byte of each buffer is
    // never written by it.
    const auto size = std::uint16_t(exportcall::textSize - 1);
    function(log, std::uint16_t(index), size, text.pointer(), size, time.pointer(), &entry.level);
    entry.text = text.answer();
    entry.time = time.answer();
    return entry;
}

void TWebBinding::RemoveLogFile(std::uint16_t log) const {
    if (const auto function = library_.function<RemoveLogFunction>("RemoveLogFile"))
        function(log);
}
