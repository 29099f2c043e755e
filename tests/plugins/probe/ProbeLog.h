#pragma once

// What the probes share: their own path less ".so" and the log of their
// calls beside them. Internal to each probe, so that every probe finds its
// own file.
#include <dlfcn.h>

#include <fstream>
#include <string>

#define PROBE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

std::string ownPath() {
    Dl_info info{};
    dladdr(reinterpret_cast<void*>(&ownPath), &info);
    std::string path = info.dli_fname ? info.dli_fname : "";
    return path.substr(0, path.rfind('.'));
}

void log(const std::string& line) {
    std::ofstream(ownPath() + ".log", std::ios::app) << line << '\n';
}

} // namespace
