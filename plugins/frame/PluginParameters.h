#pragma once

#include "PluginDescription.h"

#include <string>

namespace plugin {

// A plug-in's parameters: texts in the section "Plugins" of the settings
// key, named "<foreign program> - <n>". Without a settings key nothing is
// stored and every parameter has its default.
class TPluginParameters {
public:
    TPluginParameters(const TPluginDescription& description, const std::string& settingsKey);

    bool CheckParameter(int n) const;
    // Only parameter 1, the folder of the foreign files, is written; a
    // folder gets its final "/".
    void SetParameter(int n, const std::string& value) const;
    std::string GetParameter(int n) const;

    // Parameter 1's default: the plug-in's folder when it exists, else the
    // program folder.
    static QString DefaultFolder(const QString& folder);

private:
    QString ValueName(int n) const;

    const TPluginDescription& description_;
    std::string settingsKey_;
};

} // namespace plugin
