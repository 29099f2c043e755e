#include "WebModule.h"

#include "WebLibrary.h"

namespace webmodule {
namespace {

// A plain pointer: a library the host never stopped is not torn down at exit,
// after the application object its window needs is gone.
TWebLibrary* started = nullptr;

} // namespace

TWebLibrary* library() {
    return started;
}

void start(const QString& settingsKey, const std::string& userText,
           const std::string& agentSuffix) {
    if (!started)
        started = new TWebLibrary(settingsKey, userText, agentSuffix);
}

void stop() {
    delete started;
    started = nullptr;
}

} // namespace webmodule
