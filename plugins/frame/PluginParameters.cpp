/*
 * Keeps a plug-in's numbered parameters in the host's settings, in section Plugins, under a value
 * named after the plug-in and the number. Only parameter 1, the folder, is ever written, and
 * always with a final slash. Reading falls back to the description's default, or to empty, when
 * there is no settings key or the value was never set.
 */
#include "PluginParameters.h"

#include "Converter.h"

#include "CodePage.h"
#include "FileName.h"
#include "IniFile.h"
#include "ProgramFolder.h"

#include <QDir>

namespace plugin {

namespace {

const QString section = QStringLiteral("Plugins");
constexpr int folderParameter = 1;

} // namespace

TPluginParameters::TPluginParameters(const TPluginDescription& description,
                                     const std::string& settingsKey)
    : description_(description), settingsKey_(settingsKey) {}

bool TPluginParameters::CheckParameter(int n) const {
    return n >= 1 && n <= description_.parameterCount;
}

// For parameter 2 of a plug-in named N, the value is named "N - 2".
QString TPluginParameters::ValueName(int n) const {
    return QStringLiteral("%1 - %2").arg(platform::fromAnsi(description_.name)).arg(n);
}

void TPluginParameters::SetParameter(int n, const std::string& value) const {
    if (n != folderParameter || settingsKey_.empty())
        return;
    platform::IniFile settings = platform::IniFile::settingsKey(platform::fromAnsi(settingsKey_));
    settings.writeFileName(section, ValueName(n), WithFinalSlash(platform::fromFileName(value)));
}

std::string TPluginParameters::GetParameter(int n) const {
    const QString fallback =
        description_.defaultParameter ? description_.defaultParameter(n) : QString();
    if (settingsKey_.empty())
        return platform::toFileName(fallback);
    const platform::IniFile settings =
        platform::IniFile::settingsKey(platform::fromAnsi(settingsKey_));
    return platform::toFileName(settings.readFileName(section, ValueName(n), fallback));
}

// Falls back to the program's folder when the given folder does not exist.
QString TPluginParameters::DefaultFolder(const QString& folder) {
    return WithFinalSlash(QDir(folder).exists() ? folder : platform::programFolder());
}

} // namespace plugin
