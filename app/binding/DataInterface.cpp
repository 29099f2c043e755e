#include "DataInterface.h"

#include "CodePage.h"
#include "DataExports.h"
#include "ExportCall.h"
#include "LibraryProbe.h"

#include <QWidget>

#include <algorithm>
#include <cctype>
#include <string_view>

using namespace exportcall;
using dataexports::boundNames;
using dataexports::slot;

namespace {

constexpr std::uint16_t requiredInterface = 4;
constexpr const char* soccerLibrary = "brezoldata.dll";

bool sameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

TDataInterface*& globalDataInterface() {
    static TDataInterface* dataInterface = nullptr;
    return dataInterface;
}

} // namespace

TDataInterface::TDataInterface() : TDataInterface(soccerLibrary) {}

TDataInterface::TDataInterface(const std::string& fileName) {
    BindDataLibrary(fileName);
}

TDataInterface::~TDataInterface() {
    Unbind();
}

const std::array<const char*, TDataInterface::BoundExportCount>&
TDataInterface::BoundExportNames() {
    return boundNames;
}

void TDataInterface::Unbind() {
    call(Bound(slot("Stop")));
    library_.unload();
    functions_.fill(nullptr);
}

bool TDataInterface::BindDataLibrary(const std::string& fileName) {
    if (library_.isLoaded() && sameName(fileName, libraryName_))
        return valid_;
    libraryName_ = fileName;
    // A library that failed its interface test is freed too, so that no
    // stale library stays loaded under a name the next bind compares with.
    Unbind();
    // Each binding is judged on its own: a bad library before does not
    // spoil a good one now.
    valid_ = !fileName.empty() && library_.load(platform::fromAnsi(fileName));
    if (!valid_)
        return false;
    if (GetInterfaceNumber() != requiredInterface) {
        valid_ = false;
        return false;
    }
    for (std::size_t i = 0; i < boundNames.size(); ++i) {
        functions_[i] = library_.symbol(boundNames[i]);
        if (!functions_[i])
            valid_ = false;
    }
    return valid_;
}

void* TDataInterface::PerCall(const char* exportName) const {
    return library_.symbol(exportName);
}

void TDataInterface::CallText(const char* exportName, const std::string& file) const {
    TextBuffer buffer = toBuffer(file);
    call(PerCall(exportName), buffer.data());
}

std::uint16_t TDataInterface::GetInterfaceNumber() const {
    return LibraryInterfaceNumber(library_);
}

void TDataInterface::GetVersion(std::uint16_t& major, std::uint16_t& minor,
                                std::uint16_t& release) const {
    LibraryVersion(library_, major, minor, release);
}

void TDataInterface::StartDataLibrary(void* hostWindow, const std::string& applicationName,
                                      const std::string& dataFolder, const std::string& userName,
                                      const std::string& userEmail, const std::string& userId,
                                      const std::string& webBase, const std::string& xmlFolder,
                                      const std::string& dtdFolder,
                                      const std::string& stylesheetFolder, std::uint16_t options,
                                      const std::string& entityFile) {
    hostWindow_ = hostWindow;
    if (!valid_)
        return;
    dataexports::startDataLibrary(Bound(slot("Start")), hostWindow,
                                  {applicationName, dataFolder, userName, userEmail, userId,
                                   webBase, xmlFolder, dtdFolder, stylesheetFolder},
                                  options);
    if (!entityFile.empty())
        SetWebEntityFileName(entityFile);
}

void TDataInterface::SetWeb(LeagueHandle league, const std::string& name,
                            const std::string& email) {
    if (!valid_)
        return;
    TextBuffer nameBuffer = toBuffer(name);
    TextBuffer emailBuffer = toBuffer(email);
    call(Bound(slot("SetWeb")), league, static_cast<const char*>(nameBuffer.data()),
         static_cast<const char*>(emailBuffer.data()));
}

void TDataInterface::SetWebEntityFileName(const std::string& file) {
    if (!valid_)
        return;
    TextBuffer buffer = toBuffer(file);
    call(Bound(slot("SetWebEntityFileName")), static_cast<const char*>(buffer.data()));
}

void TDataInterface::SetHelpFileName(const std::string& file) {
    CallText("SetHelpFileName", file);
}
void TDataInterface::SetLanguage(const std::string& file) {
    CallText("SetLanguage", file);
}
void TDataInterface::SetCountryDict(const std::string& file) {
    CallText("SetCountryDict", file);
}
void TDataInterface::SetLeagueDict(const std::string& file) {
    CallText("SetLeagueDict", file);
}

void TDataInterface::SetFolderName(std::uint16_t kind, const std::string& folder) {
    if (!valid_)
        return;
    TextBuffer buffer = toBuffer(folder);
    call(PerCall("SetFolderName"), kind, static_cast<const char*>(buffer.data()));
}

void TDataInterface::SetParamFileName(std::uint16_t kind, const std::string& file) {
    if (!valid_)
        return;
    TextBuffer buffer = toBuffer(file);
    call(PerCall("SetParamFileName"), kind, static_cast<const char*>(buffer.data()));
}

std::uint16_t TDataInterface::GetUpperLimit(std::uint16_t entry) const {
    std::uint16_t limit = 0;
    call(Bound(slot("GetUpperLimit")), entry, &limit);
    return limit;
}

TDataInterface& GetDataInterface() {
    if (TDataInterface* dataInterface = globalDataInterface())
        return *dataInterface;
    static TDataInterface unbound(std::string{});
    return unbound;
}

void SetDataInterface(TDataInterface* dataInterface) {
    globalDataInterface() = dataInterface;
}
