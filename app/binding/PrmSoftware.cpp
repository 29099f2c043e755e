/*
 * Builds the program's settings on the shared store, keeps the process-wide pointer to them and
 * writes folder records to the trace. The constructor ends by tracing the data and dictionary
 * folders, so those records are kept only if the global trace object is set before the settings
 * are built.
 */
#include "PrmSoftware.h"

#include "FileName.h"
#include "Trace.h"

namespace {

constexpr int firstRunOption = 18;
constexpr int lastRunOption = 21;
// The window kind whose save-as parameters 1 to 4 make the option bits 1, 2, 4, 8.
constexpr int optionBitsKind = 3;
constexpr int optionBitCount = 4;

constexpr std::uint16_t folderModule = 24;
constexpr std::uint16_t folderRecord = 5;
constexpr std::uint16_t folderKind = 254;
constexpr int dataFolder = 1;
constexpr int dictionaryFolder = 7;

TPrmSoftware* currentSettings = nullptr;

} // namespace

TPrmSoftware::TPrmSoftware(const QString& formerKey, const QString& settingsKey,
                           const QStringList& arguments)
    : TPrmSoftwareBase(formerKey, settingsKey) {
    // Options 18 to 21 start false; only 19 and 20 are then set from the arguments.
    for (int option = firstRunOption; option <= lastRunOption; ++option)
        SetOption(option, false);
    SetOption(NoSplashOption, IsCommandLineParameter(arguments, QStringLiteral("-nosplash")));
    SetOption(NoExitOption, IsCommandLineParameter(arguments, QStringLiteral("-noexit")));
    TraceFolders();
}

int TPrmSoftware::GetOptionBitSet() const {
    int bits = 0;
    for (int parameter = 1; parameter <= optionBitCount; ++parameter) {
        // Example: parameters 1 and 3 equal to 1 give 1 | 4 = 5. Any other value, 2 included,
        // leaves its bit clear.
        if (GetSaveAsParam(optionBitsKind, parameter) == 1)
            bits |= 1 << (parameter - 1);
    }
    return bits;
}

void TPrmSoftware::TraceFolders() const {
    TraceFolder(1, GetFolder(dataFolder));
    TraceFolder(2, GetFolder(dictionaryFolder));
}

bool IsCommandLineParameter(const QStringList& arguments, const QString& text) {
    // The search starts at index 1, so the program's own name never counts as a parameter.
    return arguments.indexOf(text, 1) >= 1;
}

void TraceFolder(int kind, const QString& folder) {
    if (const CTrace* trace = globalTrace())
        trace->AddTraceString(0, folderModule, folderRecord, folderKind,
                              static_cast<std::uint16_t>(kind), platform::toFileName(folder));
}

TPrmSoftware* globalSettings() {
    return currentSettings;
}

void setGlobalSettings(TPrmSoftware* settings) {
    currentSettings = settings;
}
