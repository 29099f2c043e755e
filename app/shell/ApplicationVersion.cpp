/*
 * Turns the program's version numbers from the settings base into texts. Each accessor asks for
 * the version again; VersionText, VersionSuffix and FullTitle build on ComposeVersionText.
 */
#include "Application.h"

#include "binding/PrmSoftwareBase.h"

namespace {

struct ProgramVersion {
    int major = 0;
    int minor = 0;
    int release = 0;
    int build = 0;
};

ProgramVersion programVersion() {
    ProgramVersion version;
    TPrmSoftwareBase::GetProgramVersion(version.major, version.minor, version.release,
                                        version.build);
    return version;
}

} // namespace

std::string CApplication::MajorVersion() const {
    return std::to_string(programVersion().major);
}
std::string CApplication::MinorVersion() const {
    return std::to_string(programVersion().minor);
}
std::string CApplication::ReleaseNumber() const {
    return std::to_string(programVersion().release);
}
std::string CApplication::BuildNumber() const {
    return std::to_string(programVersion().build);
}

std::string CApplication::ComposeVersionText(int major, int minor, int release, int build) {
    std::string text = std::to_string(major) + '.' + std::to_string(minor);
    if (release != 0 || build != 0)
        text += '.' + std::to_string(release);
    if (build != 0)
        text += '.' + std::to_string(build);
    return text;
}

std::string CApplication::VersionText() const {
    const ProgramVersion version = programVersion();
    return ComposeVersionText(version.major, version.minor, version.release, version.build);
}

std::string CApplication::VersionSuffix() const {
    return ' ' + VersionText();
}

std::string CApplication::FullTitle() const {
    return DisplayName() + VersionSuffix() + CopyrightNotice();
}
