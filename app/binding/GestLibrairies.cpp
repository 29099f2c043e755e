/*
 * Lists the libraries in the program folder that the program can use, by loading each DLL there
 * and probing its exports. A library is kept as a language library when acceptLanguage passes;
 * otherwise it is kept as an XML-command plug-in when acceptXmlCommand passes. Its file name, kind
 * and version are recorded, and the library object goes out of scope at the end of each pass. The
 * scan runs once from the constructor, after a start-up message is posted to the given window.
 */
#include "GestLibrairies.h"

#include "FileName.h"
#include "Library.h"
#include "LibraryResolver.h"
#include "ProgramFolder.h"
#include "shell/Application.h"
#include "shell/InternalTable.h"
#include "WindowMessage.h"
#include "XmlCommandVersion.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

#include <array>
#include <cstring>

namespace {

constexpr std::uint32_t startupStepMessage = 2025;
constexpr std::intptr_t searchLanguagesText = 2700;
constexpr std::uint16_t languageInterface = 3;
constexpr std::size_t textSize = 256;

// Zero until a GetVersion export fills it, so a library without one reports 0.0.0.
struct Version {
    std::uint16_t major = 0;
    std::uint16_t minor = 0;
    std::uint16_t release = 0;
};

using GetWord = void (*)(std::uint16_t*);
using SetWord = void (*)(std::uint16_t);
using GetVersionFunction = void (*)(std::uint16_t*, std::uint16_t*, std::uint16_t*);
using SetTemplateFunction = void (*)(const char*, const char*);

void readVersion(const platform::Library& library, Version& version) {
    if (auto getVersion = library.function<GetVersionFunction>("GetVersion"))
        getVersion(&version.major, &version.minor, &version.release);
}

// Without IsEnabled a language counts as enabled.
bool isEnabled(const platform::Library& library) {
    // Only exactly 1 means enabled; any other value the export writes counts as disabled.
    std::uint16_t enabled = 1;
    if (auto ask = library.function<GetWord>("IsEnabled"))
        ask(&enabled);
    return enabled == 1;
}

void sendTemplate(const platform::Library& library) {
    auto setTemplate = library.function<SetTemplateFunction>("SetTemplate");
    if (!setTemplate)
        return;
    // Both texts go through zeroed 256-byte buffers; the key is cut to 255 characters so a
    // terminating zero always remains.
    std::array<char, textSize> name{};
    std::array<char, textSize> value{};
    std::strncpy(name.data(), "RegistryName", textSize - 1);
    const std::string key = CApplication().InternalString(InternalText::SettingsKey);
    key.copy(value.data(), std::min(key.size(), textSize - 1));
    setTemplate(name.data(), value.data());
}

bool acceptLanguage(const platform::Library& library, Version& version) {
    std::uint16_t interfaceNumber = 0;
    if (auto ask = library.function<GetWord>("GetInterfaceNumber"))
        ask(&interfaceNumber);
    // A missing GetInterfaceNumber leaves the number at 0, which fails the interface check.
    if (!library.symbol("GetLanguageName") || interfaceNumber != languageInterface)
        return false;
    sendTemplate(library);
    auto getCount = library.function<GetWord>("GetLanguageCount");
    auto setIndex = library.function<SetWord>("SetLanguageIndex");
    // Without the count and index exports, the library is treated as holding one language.
    if (!getCount || !setIndex) {
        readVersion(library, version);
        return isEnabled(library);
    }
    std::uint16_t count = 0;
    getCount(&count);
    bool accepted = false;
    // Each language index is selected in turn. The library is accepted if any one of its languages
    // is enabled, and the version kept is the one read for the last index. index != 0 stops the
    // loop if it wraps past 65535, and a count of 0 rejects the library.
    for (std::uint16_t index = 1; index <= count && index != 0; ++index) {
        setIndex(index);
        readVersion(library, version);
        accepted = isEnabled(library) || accepted;
    }
    return accepted;
}

bool acceptXmlCommand(const platform::Library& library, Version& version) {
    auto getData = library.function<XmlCommandExchange>("GetData");
    if (!getData || !library.symbol("SetData"))
        return false;
    ReadXmlCommandVersion(getData, version.major, version.minor, version.release);
    return true;
}

} // namespace

TGestLibrairies::TGestLibrairies(QObject* stepWindow) {
    ScanLibraries(stepWindow);
}

void TGestLibrairies::ScanLibraries(QObject* stepWindow) {
    platform::postWindowMessage(stepWindow, startupStepMessage, searchLanguagesText, 0);
    // Processing events and yielding gives the window a chance to show the message before the
    // scan, which loads every library, begins.
    QCoreApplication::processEvents();
    QThread::yieldCurrentThread();

    const QString folder = platform::programFolder();
    for (const QString& path : platform::findLibraries(QStringLiteral("*.dll"), folder)) {
        const QFileInfo file(path);
        // Directories and hidden files are skipped.
        if (!file.isFile() || file.isHidden())
            continue;
        const std::string fileName = platform::toFileName(file.fileName());
        platform::Library library;
        if (!library.load(file.fileName()))
            continue;
        Version version;
        if (acceptLanguage(library, version))
            entries_.push_back(
                {fileName, LanguageKind, version.major, version.minor, version.release});
        else if (version = Version(); acceptXmlCommand(library, version))
            entries_.push_back(
                {fileName, XmlCommandKind, version.major, version.minor, version.release});
    }
}

bool TGestLibrairies::GetLibrary(int index, std::string& fileName, std::uint16_t& kind,
                                 std::uint16_t& major, std::uint16_t& minor,
                                 std::uint16_t& release) const {
    if (index < 1 || index > GetCount())
        return false;
    const Entry& entry = entries_[static_cast<std::size_t>(index - 1)];
    fileName = entry.fileName;
    kind = entry.kind;
    major = entry.major;
    minor = entry.minor;
    release = entry.release;
    return true;
}

bool TGestLibrairies::IsListed(const std::string& fileName) const {
    for (const Entry& entry : entries_)
        if (entry.fileName == fileName)
            return true;
    return false;
}
