// The exports every import/export plug-in carries, compiled into each
// plug-in module over its own state.
#include "ExportBuffer.h"
#include "ExportText.h"
#include "ProcData.h"

#include <string>

namespace {

using exportbuffer::guarded;
using plugin::exportName;
using plugin::exportText;

// Numbers the host reads through GetInterfaceNumber and GetDataType.
constexpr std::uint16_t pluginInterface = 2;
constexpr std::uint16_t soccerDataType = 1900;
// The plug-in protocol's version, which the hosts ask.
constexpr std::uint16_t versionMajor = 1;
constexpr std::uint16_t versionMinor = 1;
constexpr std::uint16_t versionRelease = 0;

} // namespace

namespace plugin {

// One TProcData per module, built on first use from the plug-in's Description and CreateConverter;
// the exports from GetExternApplicationName on all go through it, so state set by SetLanguage or
// Start stays for later calls.
TProcData& ModuleProcData() {
    static TProcData procData(Description(), &CreateConverter);
    return procData;
}

} // namespace plugin

using plugin::ModuleProcData;

// Exports answer through exportbuffer::writeNumber rather than storing through the pointer
// directly.
BREZOL_EXPORT void GetInterfaceNumber(std::uint16_t* number) {
    exportbuffer::writeNumber(number, pluginInterface);
}

BREZOL_EXPORT void GetVersion(std::uint16_t* major, std::uint16_t* minor, std::uint16_t* release) {
    exportbuffer::writeNumber(major, versionMajor);
    exportbuffer::writeNumber(minor, versionMinor);
    exportbuffer::writeNumber(release, versionRelease);
}

// The release number is ignored: only interface, major and minor decide, and the answer is 1 or 0.
BREZOL_EXPORT void CheckVersionLibrary(std::uint16_t interfaceNumber, std::uint16_t major,
                                       std::uint16_t minor, std::uint16_t /*release*/,
                                       std::uint16_t* accept) {
    exportbuffer::writeNumber(
        accept, plugin::TProcData::AcceptsDataLibrary(interfaceNumber, major, minor) ? 1 : 0);
}

BREZOL_EXPORT void GetDataType(std::uint16_t* dataType) {
    exportbuffer::writeNumber(dataType, soccerDataType);
}

BREZOL_EXPORT void GetExternApplicationName(char** name, char** extension, char** credit) {
    // Work that reaches the plug-in's state runs inside guarded.
    guarded([&] {
        const plugin::TPluginDescription& description = ModuleProcData().description();
        exportbuffer::copyText(name, description.name);
        exportbuffer::copyText(extension, description.extension);
        exportbuffer::copyText(credit, description.credit);
    });
}

BREZOL_EXPORT void SetLanguage(const char* languageLibrary) {
    guarded([&] { ModuleProcData().SetLanguage(exportName(languageLibrary)); });
}

BREZOL_EXPORT void GetTool(std::uint16_t kind, std::uint16_t* available) {
    guarded([&] { exportbuffer::writeNumber(available, ModuleProcData().IsToolOffered(kind)); });
}

// The host window comes as an opaque pointer and becomes the QWidget parent; the file name and
// folder go through exportName, the user texts through exportText.
BREZOL_EXPORT void Start(void* hostWindow, const char* dataLibraryFileName, const char* dataFolder,
                         const char* userName, const char* userEMail, const char* userText) {
    guarded([&] {
        ModuleProcData().Start(static_cast<QWidget*>(hostWindow),
                               {exportName(dataLibraryFileName), exportName(dataFolder),
                                exportText(userName), exportText(userEMail), exportText(userText)});
    });
}

BREZOL_EXPORT void Stop() {
    guarded([] { ModuleProcData().Stop(); });
}

BREZOL_EXPORT void SaveFromBrezolant(const char* targetFolder, const char* dataFolder,
                                     const char* leagueFileName) {
    guarded([&] {
        ModuleProcData().SaveFromBrezolant(exportName(targetFolder), exportName(dataFolder),
                                           exportName(leagueFileName));
    });
}
