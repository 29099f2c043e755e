/*
 * Binds the program to the web library and wraps each of its exports in a method that falls back
 * to false, 0 or empty text when the export is missing. The constructor binds, caches eight
 * often-used function pointers and then calls Start, and the destructor calls Stop. Every other
 * export is looked up on each call through Export, which gives null whenever binding failed, so a
 * failed bind turns every service into its fallback. One instance is published through
 * setGlobalWeb for globalWeb to hand out.
 */
#include "Web.h"

#include "CallerText.h"
#include "ModuleResourceReader.h"
#include "shell/Application.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

constexpr const char* libraryName = "brezolweb.dll";
constexpr std::uint16_t interfaceNumber = 4;
constexpr std::uint16_t minimumMajor = 1;
constexpr std::uint16_t minimumMinor = 2;
// String id that GetDownloadURL passes to LoadStringDLL.
constexpr std::uint16_t downloadPageText = 2;

// Not owned: setGlobalWeb only stores the pointer, so it has to be cleared before the object it
// names is freed.
CWeb* currentWeb = nullptr;

} // namespace

CWeb::CWeb(const std::string& userName, const std::string& userIdentifier) {
    // On a failed bind the cached pointers stay null and Start is skipped, so every later call
    // takes its fallback path.
    if (!Bind(libraryName, TraceModule, interfaceNumber, minimumMajor, minimumMinor, true))
        return;
    checkLeagues_ = Export<decltype(checkLeagues_)>("CheckLeagues");
    loadStringDLL_ = Export<decltype(loadStringDLL_)>("LoadStringDLL");
    showProgress_ = Export<decltype(showProgress_)>("ShowProgress");
    getStatusConnection_ = Export<decltype(getStatusConnection_)>("GetStatusConnection");
    checkFlagCountry_ = Export<decltype(checkFlagCountry_)>("CheckFlagCountry");
    checkBlazonsLeague_ = Export<decltype(checkBlazonsLeague_)>("CheckBlazonsLeague");
    getService_ = Export<decltype(getService_)>("GetService");
    getConnect_ = Export<decltype(getConnect_)>("GetConnect");
    Start(userName, userIdentifier);
}

CWeb::~CWeb() {
    Stop();
}

void CWeb::Start(const std::string& userName, const std::string& userIdentifier) const {
    const auto start =
        Export<void (*)(const char*, const char*, const char*, const char*)>("Start");
    if (!start)
        return;
    // A local application object supplies the registry key, name and version; the title joins name
    // and version with a space, e.g. "App" and "1.2" give "App 1.2".
    const CApplication application;
    const CallerText key(application.RegistryKey(false)), name(userName),
        identifier(userIdentifier),
        title(application.ApplicationName() + ' ' + application.VersionText());
    start(key.text(), name.text(), identifier.text(), title.text());
}

void CWeb::Stop() const {
    if (const auto stop = Export<void (*)()>("Stop"))
        stop();
}

void CWeb::SetWndHandle(QWidget* window) const {
    if (const auto setWindow = Export<void (*)(void*)>("SetWndHandle"))
        setWindow(window);
}

std::uint16_t CWeb::GetStatusConnection() const {
    // Stays 0 when the export is missing.
    Word state = 0;
    if (getStatusConnection_)
        getStatusConnection_(&state);
    return state;
}

bool CWeb::CheckNewVersion(Word& major, Word& minor, Word& release, bool& newer) const {
    const auto check = Export<void (*)(Word*, Word*, Word*, Word*, Word*)>("CheckNewVersion");
    if (!check) {
        major = minor = release = 0;
        newer = false;
        return false;
    }
    // Only exactly 1 counts as yes for both the result and newer; 0, 2 or any other value gives
    // false.
    Word result = 0;
    Word newerAnswer = 0;
    check(&major, &minor, &release, &result, &newerAnswer);
    newer = newerAnswer == 1;
    return result == 1;
}

// Shared by GetEmailAddress and GetURL: the export fills a text through the pointer it is given,
// and a missing export yields an empty string.
std::string CWeb::TextAnswer(const char* exportName) const {
    const auto get = Export<void (*)(char**)>(exportName);
    if (!get)
        return {};
    CallerText text;
    get(text.pointer());
    return text.answer();
}

std::string CWeb::GetEmailAddress() const {
    return TextAnswer("GetEmailAddress");
}

std::string CWeb::GetURL() const {
    return TextAnswer("GetURL");
}

std::string CWeb::LoadStringDLL(Word id) const {
    if (!loadStringDLL_)
        return {};
    CallerText text;
    loadStringDLL_(id, text.pointer());
    return text.answer();
}

std::string CWeb::GetFailureText() const {
    // Room for a cause that names a long server address.
    constexpr std::size_t size = 1025;
    // The size goes along with the pointer, so the library is told how much room the 1025-byte
    // text has.
    const auto get = Export<void (*)(Word, char**)>("GetFailureText");
    if (!get)
        return {};
    CallerText<size> text;
    get(Word(size), text.pointer());
    return text.answer();
}

std::string CWeb::GetDownloadURL() const {
    return LoadStringDLL(downloadPageText);
}

void CWeb::ShowProgress(bool on) const {
    if (showProgress_)
        showProgress_(on ? 1 : 0);
}

// flagFile goes in as the folder and is replaced only when status is 1; on any other status, or
// without the export, it keeps its input.
bool CWeb::CheckFlagCountry(const std::string& country, std::string& flagFile) const {
    if (!checkFlagCountry_)
        return false;
    CallerName file(flagFile);
    Word status = 0;
    checkFlagCountry_(CallerText(country).text(), file.pointer(), &status);
    if (status != 1)
        return false;
    flagFile = file.answer();
    return true;
}

bool CWeb::CheckBlazonsLeague(Word firstYear, Word lastYear, const std::string& country,
                              const std::string& league, const std::string& blazonFile) const {
    if (!checkBlazonsLeague_)
        return false;
    // Whatever the library leaves in the file name is dropped; only a status of 1 counts as
    // success.
    CallerName file(blazonFile);
    Word status = 0;
    checkBlazonsLeague_(firstYear, lastYear, CallerText(country).text(), CallerText(league).text(),
                        file.pointer(), &status);
    return status == 1;
}

bool CWeb::CheckLeagues(std::string& leagueListFile, Word& status) const {
    if (!checkLeagues_)
        return false;
    // leagueListFile and status are written whenever the export exists, even when the answer is
    // not 1, so the library's code can still be reported.
    CallerName file(leagueListFile);
    Word answer = 0;
    checkLeagues_(file.pointer(), &answer);
    leagueListFile = file.answer();
    status = answer;
    return answer == 1;
}

std::uint16_t CWeb::GetService(Word service) const {
    Word answer = 0;
    if (getService_)
        getService_(service, &answer);
    return answer;
}

bool CWeb::GetConnect() const {
    Word answer = 0;
    if (getConnect_)
        getConnect_(&answer);
    return answer == 1;
}

void CWeb::SetLanguage(const std::string& languageFile) const {
    if (const auto setLanguage = Export<void (*)(const char*)>("SetLanguage"))
        setLanguage(CallerName(languageFile).text());
}

bool CWeb::LoadBitmapResource(const char* name, QImage& bitmap) const {
    QImage picture;
    if (IsValid())
        picture.loadFromData(readModuleResource(library(), name));
    // RGB32 drops any alpha channel; an unbound library or a missing or unreadable resource leaves
    // picture null, and bitmap then becomes an empty image while the answer is still true.
    bitmap = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_RGB32);
    return true;
}

bool OpenInBrowser(const QString& address) {
    return QDesktopServices::openUrl(QUrl(address));
}

CWeb* globalWeb() {
    return currentWeb;
}

void setGlobalWeb(CWeb* web) {
    currentWeb = web;
}
