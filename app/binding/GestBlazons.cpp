#include "GestBlazons.h"

#include "CallerText.h"

namespace {

TGestBlazons* currentBlazons = nullptr;

} // namespace

void TGestBlazons::Start(const std::string& applicationName, const std::string& userName) const {
    if (const auto start = reinterpret_cast<void (*)(const char*, const char*)>(Export("Start")))
        start(CallerText(applicationName).text(), CallerText(userName).text());
}

void TGestBlazons::Stop() const {
    if (const auto stop = reinterpret_cast<void (*)()>(Export("Stop")))
        stop();
}

void TGestBlazons::FreeFile(Handle handle) const {
    if (const auto freeFile = reinterpret_cast<void (*)(Handle)>(Export("FreeFile")))
        freeFile(handle);
}

TGestBlazons* globalBlazons() {
    return currentBlazons;
}

void setGlobalBlazons(TGestBlazons* blazons) {
    currentBlazons = blazons;
}
