/*
 * Builds the tips, help and country-dictionary file paths from a settings folder and the current
 * language library's base name. Help and dictionary fall back to English files when the language's
 * file is missing; tips have no fallback.
 */
#include "Application.h"

#include "binding/Language.h"
#include "binding/PrmSoftwareBase.h"
#include "FileName.h"
#include "LibraryResolver.h"
#include "ProgramFolder.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Folder numbers passed to the settings' GetFolder.
constexpr int helpFolder = 14;
constexpr int dictionaryFolder = 16;
constexpr int tipsFolder = 17;
// League files store country names in French: its dictionary may be missing.
constexpr const char* frenchLibrary = "brezolfr.so";
constexpr const char* englishHelp = "brezolen.html";
constexpr const char* englishDictionary = "brezolen.country.dic";

// "brezolen." for "brezolen.so".
QString stem(const TLanguage& language) {
    return platform::derivedBaseName(platform::fromFileName(language.GetLibraryFileName()));
}

} // namespace

std::string CApplication::TipsFileName(const TPrmSoftwareBase& settings,
                                       const TLanguage& language) {
    // No existence check: a missing tips file still gives its own path.
    return platform::toFileName(settings.GetFolder(tipsFolder) + stem(language) + "txt");
}

std::string CApplication::HelpFileName(const TPrmSoftwareBase& settings,
                                       const TLanguage& language) {
    const QString folder = settings.GetFolder(helpFolder);
    QString file = folder + stem(language) + "html";
    // The English help is looked for in the same help folder.
    if (!QFileInfo::exists(file))
        file = folder + englishHelp;
    return platform::toFileName(file);
}

std::string CApplication::CountryDictionaryFileName(const TPrmSoftwareBase& settings,
                                                    const TLanguage& language) {
    QString file = settings.GetFolder(dictionaryFolder) + stem(language) + "country.dic";
    // Compares the library's file name exactly. Outside French, a missing dictionary falls back to
    // the English one in the program folder rather than the dictionary folder; "brezolde.so" would
    // fall back from "brezolde.country.dic" to programFolder/brezolen.country.dic.
    if (language.GetLibraryFileName() != frenchLibrary && !QFileInfo::exists(file))
        file = QDir(platform::programFolder()).filePath(englishDictionary);
    return platform::toFileName(file);
}
