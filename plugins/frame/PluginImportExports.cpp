// The exports of the plug-ins that also import and keep parameters,
// compiled into those modules beside PluginExports.cpp.
#include "ExportBuffer.h"
#include "ExportText.h"
#include "PluginParameters.h"
#include "ProcData.h"

#include <string>

namespace {

using exportbuffer::guarded;
using plugin::exportName;
using plugin::exportText;
using plugin::ModuleProcData;

// Built anew for each call from the module's description and settings key, so no parameter state
// is kept in this file.
plugin::TPluginParameters parameters() {
    return plugin::TPluginParameters(ModuleProcData().description(),
                                     ModuleProcData().settingsKey());
}

} // namespace

// Either out pointer may be null, and that text is then skipped.
BREZOL_EXPORT void GetInternetData(char** page, char** eMail) {
    guarded([&] {
        const plugin::TPluginDescription& description = ModuleProcData().description();
        if (page)
            exportbuffer::copyText(page, description.webPage);
        if (eMail)
            exportbuffer::copyText(eMail, description.eMail);
    });
}

// A null key leaves the settings key as it was.
BREZOL_EXPORT void SetRegistryKey(const char* key) {
    guarded([&] {
        if (key)
            ModuleProcData().SetRegistryKey(exportText(key));
    });
}

BREZOL_EXPORT void SaveAsBrezolant(const char* sourceFolder, const char* dataFolder,
                                   const char* fileName) {
    guarded([&] {
        ModuleProcData().SaveAsBrezolant(exportName(sourceFolder), exportName(dataFolder),
                                         exportName(fileName));
    });
}

BREZOL_EXPORT void SetParameter(std::uint16_t n, const char* value) {
    guarded([&] {
        if (value)
            parameters().SetParameter(n, exportName(value));
    });
}

// Needs a caller buffer already in *buffer; a null pointer or a null buffer leaves it untouched.
BREZOL_EXPORT void GetParameter(std::uint16_t n, char** buffer) {
    guarded([&] {
        if (buffer && *buffer)
            exportbuffer::copyNameBytes(buffer, parameters().GetParameter(n));
    });
}

// Answers 1 for n from 1 to parameterCount, else 0.
BREZOL_EXPORT void CheckParameter(std::uint16_t n, std::uint16_t* valid) {
    guarded([&] { exportbuffer::writeNumber(valid, parameters().CheckParameter(n) ? 1 : 0); });
}
