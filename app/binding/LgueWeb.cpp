/*
 * Wraps the exports of a league library that the constructor tries to load. Each call looks up its
 * export by name, and returns quietly, or answers false or 0, when the export is missing. The text
 * settings come from the Sources getters. They are read again at each call and sent through
 * CallName before Start and before each dialog, so the library gets the values current at that
 * moment.
 */
#include "LgueWeb.h"

#include "ExportCall.h"

namespace {

constexpr const char* libraryName = "brezolleagues.dll";

using TextFunction = void (*)(const char*);
using AnswerFunction = void (*)(std::uint16_t*);

} // namespace

TLgueWeb::TLgueWeb(void* window, Sources sources) : window_(window), sources_(std::move(sources)) {
    library_.load(QString::fromLatin1(libraryName));
}

// Stop runs here, before the members are destroyed, so library_ is still loaded when its Stop
// export is called.
TLgueWeb::~TLgueWeb() {
    Stop();
}

// A getter left empty sends an empty text rather than skipping the call. A missing export skips
// the call, and the getter is then never run.
void TLgueWeb::CallName(const char* exportName, const std::function<std::string()>& source) const {
    if (auto function = library_.function<TextFunction>(exportName)) {
        const exportcall::NameBuffer name =
            exportcall::toNameBuffer(source ? source() : std::string());
        function(name.data());
    }
}

void TLgueWeb::SetDataLibraryName() const {
    CallName("SetDataLibraryName", sources_.dataLibraryName);
}

void TLgueWeb::SetLanguage() const {
    CallName("SetCountryDict", sources_.countryDictionary);
    CallName("SetLanguage", sources_.languageFile);
}

void TLgueWeb::SetHelpFileName() const {
    CallName("SetHelpFileName", sources_.helpFile);
}

void TLgueWeb::Start() const {
    using StartFunction = void (*)(void*, const char*, const void*);
    auto start = library_.function<StartFunction>("Start");
    if (!start)
        return;
    SetDataLibraryName();
    SetLanguage();
    const exportcall::TextBuffer key = exportcall::toBuffer(sources_.settingsKey);
    start(window_, key.data(), sources_.webLibrary);
}

void TLgueWeb::Stop() const {
    if (auto stop = library_.function<void (*)()>("Stop"))
        stop();
}

// The window comes from the caller, not from window_. The automatic flag is passed as 1 or 0.
void TLgueWeb::SetLeagueFileName(void* window, const std::string& leagueList, bool automatic) {
    using SetFunction = void (*)(void*, const char*, const char*, const char*, std::uint16_t);
    if (auto set = library_.function<SetFunction>("SetLeagueFileName")) {
        const exportcall::NameBuffer list = exportcall::toNameBuffer(leagueList);
        const exportcall::NameBuffer folder = exportcall::toNameBuffer(sources_.dataFolder);
        const exportcall::TextBuffer empty{};
        set(window, list.data(), folder.data(), empty.data(), automatic ? 1 : 0);
    }
}

// The three setters run only after the export is found, so a missing dialog sends nothing and
// answers 0.
std::uint16_t TLgueWeb::RunDialog(const char* exportName) const {
    auto dialog = library_.function<AnswerFunction>(exportName);
    if (!dialog)
        return 0;
    SetDataLibraryName();
    SetLanguage();
    SetHelpFileName();
    std::uint16_t answer = 0;
    dialog(&answer);
    return answer;
}

bool TLgueWeb::SelectLeagues() const {
    // Only an answer of exactly 1 counts as a selection, while the two wizards accept any non-zero
    // answer.
    return RunDialog("SelectLeagues") == 1;
}

bool TLgueWeb::DlgWizardConfig() const {
    return RunDialog("DlgWizardConfig") != 0;
}

bool TLgueWeb::DlgWizardManage() const {
    return RunDialog("DlgWizardManage") != 0;
}

// Unlike RunDialog, it sends no language, only the data library and the help file. Only an answer
// of 1 means a download is due.
bool TLgueWeb::CheckAutoDownload() const {
    auto check = library_.function<AnswerFunction>("CheckAutoDownload");
    if (!check)
        return false;
    SetDataLibraryName();
    SetHelpFileName();
    std::uint16_t answer = 0;
    check(&answer);
    return answer == 1;
}

bool TLgueWeb::StartAutoDownload(std::string& reportFile) const {
    auto download = library_.function<void (*)(std::uint16_t*, char**)>("StartAutoDownload");
    if (!download)
        return false;
    SetDataLibraryName();
    exportcall::NameBuffer buffer{};
    char* pointer = buffer.data();
    std::uint16_t answer = 0;
    download(&answer, &pointer);
    // The library may write the report name into the buffer, which leaves pointer unchanged, or
    // point pointer at its own text. A null pointer gives an empty name.
    reportFile = pointer == buffer.data() ? exportcall::fromBuffer(buffer)
                                          : std::string(pointer ? pointer : "");
    return answer != 0;
}
