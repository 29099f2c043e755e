/*
 * Exported entry points through which the host starts and stops the data library and sets or reads
 * its language, help, dictionary, entity, folder and parameter file names. Every body except the
 * two version queries runs inside guarded and forwards to the object that library() returns.
 * Window handles cross the boundary as void* and widget() turns them back into QWidget pointers.
 * Folder and file arguments pass through name(), and free texts pass through text().
 */
#include "BrezolVersion.h"
#include "ExportSupport.h"

using namespace dataexports;

namespace {

constexpr std::uint16_t InterfaceNumber = 4;

// A plain cast with no check, so a null handle stays a null pointer.
QWidget* widget(void* window) {
    return static_cast<QWidget*>(window);
}

} // namespace

BREZOL_EXPORT void GetInterfaceNumber(std::uint16_t* number) {
    put(number, InterfaceNumber);
}

BREZOL_EXPORT void GetVersion(std::uint16_t* major, std::uint16_t* minor, std::uint16_t* release) {
    put(major, BREZOL_VERSION_MAJOR);
    put(minor, BREZOL_VERSION_MINOR);
    put(release, BREZOL_VERSION_RELEASE);
}

BREZOL_EXPORT void Start(void* hostWindow, const char* referenceAuthorName, const char* dataFolder,
                         const char* userName, const char* userEMail, const char* userIdentifier,
                         const char* webBaseAddress, const char* xmlFolder, const char* dtdFolder,
                         const char* styleSheetFolder, std::uint16_t options) {
    guarded([&] {
        // Aggregate initialisation, so the nine values must follow the order in which StartTexts
        // declares its fields.
        const TDataLibrary::StartTexts texts{
            text(referenceAuthorName), name(dataFolder),     text(userName),
            text(userEMail),           text(userIdentifier), text(webBaseAddress),
            name(xmlFolder),           name(dtdFolder),      name(styleSheetFolder)};
        library().Start(widget(hostWindow), texts, options);
    });
}

BREZOL_EXPORT void Stop() {
    guarded([] { library().Stop(); });
}

BREZOL_EXPORT void SetLanguage(const char* fileName) {
    guarded([&] {
        // When no language manager exists, the file name is dropped without effect.
        if (TLangMgr* langMgr = library().langMgr())
            langMgr->LoadLanguageLibrary(name(fileName));
    });
}

BREZOL_EXPORT void SetHelpFileName(const char* fileName) {
    guarded([&] { library().setHelpFileName(name(fileName)); });
}

BREZOL_EXPORT void SetCountryDict(const char* fileName) {
    guarded([&] { library().setCountryDictFileName(name(fileName)); });
}

BREZOL_EXPORT void SetLeagueDict(const char* fileName) {
    guarded([&] { library().setLeagueDictFileName(name(fileName)); });
}

BREZOL_EXPORT void SetWebEntityFileName(const char* fileName) {
    guarded([&] { library().setWebEntityFileName(name(fileName)); });
}

BREZOL_EXPORT void SetWndHandle(void* window) {
    guarded([&] {
        // Without a league list, the window handle is not passed on.
        if (data::TLeagueDataList* leagues = library().leagues())
            leagues->SetWndHandle(widget(window));
    });
}

BREZOL_EXPORT void SetFolderName(std::uint16_t kind, const char* folder) {
    guarded([&] { library().SetFolderName(kind, name(folder)); });
}

BREZOL_EXPORT void GetFolderName(std::uint16_t kind, char** buffer) {
    guarded([&] {
        std::string folder;
        // The host's buffer is written only when the library knows the kind; otherwise this
        // function leaves it as it was.
        if (library().GetFolderName(kind, folder))
            exportbuffer::copyNameBytes(buffer, folder);
    });
}

BREZOL_EXPORT void SetParamFileName(std::uint16_t kind, const char* fileName) {
    guarded([&] { library().SetParamFileName(kind, name(fileName)); });
}

BREZOL_EXPORT void GetParamFileName(std::uint16_t kind, char** buffer) {
    guarded([&] {
        std::string fileName;
        if (library().GetParamFileName(kind, fileName))
            exportbuffer::copyNameBytes(buffer, fileName);
    });
}
