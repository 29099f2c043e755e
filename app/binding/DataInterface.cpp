/*
 * Builds the data library binding on TDataLibraryBinding with TStarts::EveryCall and version 0,
 * and implements the forwarders that pass file and folder names. Names are copied into name
 * buffers and texts into text buffers before the export is called. The export is reached either
 * through a slot bound at load or through a lookup by name at each call. A process-wide pointer
 * selects the program's interface, and GetDataInterface falls back to an unbound object while none
 * is set.
 */
#include "DataInterface.h"

#include "CodePage.h"
#include "ExportCall.h"

#include <QWidget>

#include <algorithm>
#include <cctype>
#include <string_view>

using namespace exportcall;
using dataexports::slot;

namespace {

constexpr const char* soccerLibrary = "brezoldata.dll";
// The program binds the library of any version that has its interface.
constexpr std::uint16_t anyVersion = 0;

bool sameName(std::string_view a, std::string_view b) {
    // The comparison is byte by byte and ignores case, and the lengths must match: a.dll and A.DLL
    // are the same, while a.dll and a.dll2 are not.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

TDataInterface*& globalDataInterface() {
    // A function-local static, null from its first use until SetDataInterface stores a pointer.
    static TDataInterface* dataInterface = nullptr;
    return dataInterface;
}

} // namespace

TDataInterface::TDataInterface() : TDataInterface(soccerLibrary) {}

TDataInterface::TDataInterface(const std::string& fileName)
    : TDataLibraryBinding(TStarts::EveryCall, anyVersion) {
    BindDataLibrary(fileName);
}

const std::array<const char*, TDataInterface::BoundExportCount>&
TDataInterface::BoundExportNames() {
    return dataexports::boundNames;
}

bool TDataInterface::BindDataLibrary(const std::string& fileName) {
    if (IsLoaded() && sameName(fileName, LibraryName()))
        return IsValid();
    return Bind(fileName);
}

void TDataInterface::CallName(const char* exportName, const std::string& file) const {
    NameBuffer buffer = toNameBuffer(file);
    call(PerCall(exportName), buffer.data());
}

void TDataInterface::SetWeb(LeagueHandle league, const std::string& name,
                            const std::string& email) {
    if (!IsValid())
        return;
    TextBuffer nameBuffer = toBuffer(name);
    TextBuffer emailBuffer = toBuffer(email);
    call(Bound(slot("SetWeb")), league, static_cast<const char*>(nameBuffer.data()),
         static_cast<const char*>(emailBuffer.data()));
}

void TDataInterface::SetHelpFileName(const std::string& file) {
    CallName("SetHelpFileName", file);
}
void TDataInterface::SetLanguage(const std::string& file) {
    CallName("SetLanguage", file);
}
void TDataInterface::SetCountryDict(const std::string& file) {
    CallName("SetCountryDict", file);
}
void TDataInterface::SetLeagueDict(const std::string& file) {
    CallName("SetLeagueDict", file);
}

void TDataInterface::SetFolderName(std::uint16_t kind, const std::string& folder) {
    // Unlike the four name setters above, these two do nothing while the binding is invalid.
    if (!IsValid())
        return;
    NameBuffer buffer = toNameBuffer(folder);
    call(PerCall("SetFolderName"), kind, static_cast<const char*>(buffer.data()));
}

void TDataInterface::SetParamFileName(std::uint16_t kind, const std::string& file) {
    if (!IsValid())
        return;
    NameBuffer buffer = toNameBuffer(file);
    call(PerCall("SetParamFileName"), kind, static_cast<const char*>(buffer.data()));
}

TDataInterface& GetDataInterface() {
    if (TDataInterface* dataInterface = globalDataInterface())
        return *dataInterface;
    // Built on first need with an empty name and kept until program exit. The pointer set by
    // SetDataInterface is not owned, and setting null brings this object back.
    static TDataInterface unbound(std::string{});
    return unbound;
}

void SetDataInterface(TDataInterface* dataInterface) {
    globalDataInterface() = dataInterface;
}
