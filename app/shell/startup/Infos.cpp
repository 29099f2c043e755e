/*
 * Writes one start-up record for the platform and one each for the program and three outside
 * libraries through the global trace, if there is one. The constructor traces the system line
 * first and then the versions. Every record goes through traceText, with the same module and
 * record codes and a kind that marks it as the system, the program or a library. Texts are
 * formatted into fixed buffers, so any overlong name is cut short.
 */
#include "Infos.h"

#include "binding/BaseDLL.h"
#include "binding/Trace.h"
#include "shell/Application.h"

#include <QSysInfo>

#include <cstdio>
#include <string>

namespace {

// Codes given to every trace entry; only the kind differs between the system line, the program
// line and the library lines.
constexpr std::uint16_t infoModule = 1;
constexpr std::uint16_t infoRecord = 5;
constexpr std::uint16_t systemKind = 4;
constexpr std::uint16_t programKind = 1;
constexpr std::uint16_t libraryKind = 2;

void traceText(std::uint16_t kind, const std::string& text) {
    // With no global trace the text is dropped and nothing is written.
    if (const CTrace* trace = globalTrace())
        trace->AddTraceString(0, infoModule, infoRecord, kind, 1, text);
}

std::string versionText(const char* name, std::uint16_t major, std::uint16_t minor,
                        std::uint16_t release) {
    char text[128];
    // For example "name: 2.1.0"; anything past 127 characters is cut off.
    std::snprintf(text, sizeof text, "%s: %d.%d.%d", name, major, minor, release);
    return text;
}

// An absent binding leaves all three parts at 0, which gives "name: 0.0.0".
std::string libraryVersion(const char* name, const TBaseDLL* binding) {
    std::uint16_t major = 0, minor = 0, release = 0;
    if (binding)
        binding->GetVersion(major, minor, release);
    return versionText(name, major, minor, release);
}

} // namespace

TInfos::TInfos(const CApplication& application, const TBaseDLL* resource, const TBaseDLL* web) {
    TraceSystem();
    TraceVersions(application, resource, web);
}

void TInfos::TraceSystem() {
    const QByteArray name = QSysInfo::kernelType().toLatin1();
    const QByteArray version = QSysInfo::kernelVersion().toLatin1();
    const QByteArray product = QSysInfo::prettyProductName().toLatin1();
    int major = 0, minor = 0, build = 0;
    // A kernel version with fewer than two leading numbers skips the system line entirely; "5.15"
    // parses with build 0.
    if (std::sscanf(version.constData(), "%d.%d.%d", &major, &minor, &build) < 2)
        return;
    char text[256];
    std::snprintf(text, sizeof text, "%s v.%d.%d (Build %d: %s)", name.constData(), major, minor,
                  build, product.constData());
    traceText(systemKind, text);
}

void TInfos::TraceVersions(const CApplication& application, const TBaseDLL* resource,
                           const TBaseDLL* web) {
    traceText(programKind, application.VersionText());
    traceText(libraryKind, libraryVersion("brezolres.dll", resource));
    std::uint16_t major = 0, minor = 0, release = 0;
    // The trace library's own version comes from the trace object. Without one it stays 0.0.0,
    // although traceText then drops the line anyway.
    if (const CTrace* trace = globalTrace())
        trace->GetLibraryVersion(major, minor, release);
    traceText(libraryKind, versionText("trace.dll", major, minor, release));
    traceText(libraryKind, libraryVersion("brezolweb.dll", web));
}
