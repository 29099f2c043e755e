#pragma once

#include <QString>
#include <string>

class TWebLibrary;

// The library's one started state. Start only has an effect the first time,
// the first Stop ends it, and the library may be started again afterwards.
// Nothing is created when the module loads.
namespace webmodule {

TWebLibrary* library(); // null when not started
void start(const QString& settingsKey, const std::string& userText, const std::string& agentSuffix);
void stop();

} // namespace webmodule
