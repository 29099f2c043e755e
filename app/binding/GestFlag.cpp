/*
 * Binds the flag library and caches six of its exports as function pointers, marking the binding
 * invalid unless those six and five more named exports all exist. The remaining exports are looked
 * up by name at each call. Start hands the library its folder, window and texts and records the
 * flag folder it reports, which GetNumberAnimation uses when it fetches a missing flag through the
 * web library. One process-wide pointer to the binding is kept through setGlobalFlags and
 * globalFlags.
 */
#include "GestFlag.h"

#include "CallerText.h"
#include "FileName.h"
#include "PrmSoftware.h"
#include "ShippedFiles.h"
#include "Web.h"

#include <algorithm>
#include <iterator>

#include <QFile>
#include <QWidget>

namespace {

constexpr const char* libraryName = "brezolflag.dll";
constexpr std::uint16_t interfaceNumber = 2;
constexpr std::uint16_t minimumMajor = 1;
constexpr std::uint16_t minimumMinor = 2;
constexpr int flagsFolder = 6;

// Required although the program never calls them: a library without them is
// not the one the program knows.
constexpr const char* uncalledExports[] = {"GetFileExtName", "GetFileExtDescr", "CreateFlag",
                                           "ModifyTransparentFlag", "LoadFlag"};

// Not owned here: setGlobalFlags only stores the pointer and nothing in this file deletes it.
TGestFlag* currentFlags = nullptr;

template <typename Function>
bool bindExport(const platform::Library& library, Function& function, const char* name) {
    // The pointer is stored even when null, so a missing export leaves its member null and the
    // caller learns it from the result.
    function = library.function<Function>(name);
    return function != nullptr;
}

} // namespace

TGestFlag::TGestFlag() {
    if (!Bind(libraryName, TraceModule, interfaceNumber, minimumMajor, minimumMinor, false))
        return;
    // Every export is looked up, even after one is missing.
    const bool bound[] = {bindExport(library(), searchFlags_, "SearchFlags"),
                          bindExport(library(), getFlagFolderName_, "GetFlagFolderName"),
                          bindExport(library(), getCopyright_, "GetCopyright"),
                          bindExport(library(), getNumberAnimation_, "GetNumberAnimation"),
                          bindExport(library(), getAnimation_, "GetAnimation"),
                          bindExport(library(), setFlag_, "SetFlag")};
    bool complete =
        std::all_of(std::begin(bound), std::end(bound), [](bool found) { return found; });
    // && stops asking once complete is false, so these five are looked up only when everything
    // before them was found.
    for (const char* name : uncalledExports)
        complete = complete && library().symbol(name);
    // Each service checks IsValid before using a cached pointer, so an incomplete library is not
    // called through them.
    if (!complete)
        SetValid(false);
}

void TGestFlag::Start(QWidget* window, const std::string& settingsKey,
                      const std::string& applicationName, const std::string& userName,
                      const std::string& languageFile) {
    if (!IsValid())
        return;
    // The shipped flags are provided into the folder before the library is told it; with no
    // settings the folder is an empty string. Neither happens when SetFolder is missing.
    if (const auto setFolder = Export<void (*)(const char*)>("SetFolder")) {
        const TPrmSoftware* settings = globalSettings();
        const QString folder = settings ? settings->GetFolder(flagsFolder) : QString();
        ProvideShippedFlags(folder);
        setFolder(CallerName(platform::toFileName(folder)).text());
    }
    const auto start = Export<void (*)(void*, const char*, const char*, const char*)>("Start");
    // Without Start the method ends here: the language is not set, flagFolder_ keeps its old value
    // and the window is not shown again.
    if (!start)
        return;
    start(window, CallerText(settingsKey).text(), CallerText(applicationName).text(),
          CallerText(userName).text());
    if (const auto setLanguage = Export<void (*)(const char*)>("SetLanguage"))
        setLanguage(CallerName(languageFile).text());
    CallerName folder;
    getFlagFolderName_(folder.pointer());
    flagFolder_ = folder.answer();
    if (window)
        window->show();
}

void TGestFlag::Stop() const {
    if (const auto stop = Export<void (*)()>("Stop"))
        stop();
}

std::string TGestFlag::GetCopyright(const std::string& country) const {
    if (!IsValid())
        return {};
    CallerText text;
    getCopyright_(CallerText(country).text(), text.buffer());
    return text.answer();
}

std::uint16_t TGestFlag::GetNumberAnimation(const std::string& country) const {
    if (!IsValid())
        return 0;
    const CallerText name(country);
    Word count = 0;
    getNumberAnimation_(name.text(), &count);
    const CWeb* web = globalWeb();
    // The web fallback runs only when the library reports no frames, a web binding exists and its
    // flag service answers 1. A found flag file is then registered with SetFlag, SearchFlags
    // rescans and the count is asked again, with progress shown around the whole attempt.
    if (count != 0 || !web || web->GetService(CWeb::FlagService) != 1)
        return count;
    std::string file = flagFolder_;
    web->ShowProgress(true);
    if (web->CheckFlagCountry(country, file)) {
        SetFlag(country, file);
        searchFlags_();
        getNumberAnimation_(name.text(), &count);
    }
    web->ShowProgress(false);
    return count;
}

bool TGestFlag::GetAnimation(const std::string& country, Word frame, bool& transparent,
                             QImage& bitmap) const {
    if (!IsValid())
        return false;
    CallerName file;
    Word transparentAnswer = 0;
    Word status = 0;
    getAnimation_(CallerText(country).text(), frame, file.buffer(), &transparentAnswer, &status);
    // The library answers with the name of an image file for the frame; that file is removed right
    // after loading, so the image lives only in bitmap.
    if (status != 1)
        return false;
    const QString path = platform::fromFileName(file.answer());
    bitmap = QImage(path);
    QFile::remove(path);
    transparent = transparentAnswer == 1;
    return true;
}

void TGestFlag::SetFlag(const std::string& country, const std::string& flagFile) const {
    if (IsValid())
        setFlag_(CallerText(country).text(), CallerName(flagFile).text());
}

void TGestFlag::SetCountriesFileName(const std::string& file) const {
    if (file.empty())
        return;
    // Looked up on library() directly rather than through Export, so the call does not depend on
    // IsValid.
    if (const auto setFile = library().function<void (*)(const char*)>("SetCountriesFileName"))
        setFile(CallerName(file).text());
}

TGestFlag* globalFlags() {
    return currentFlags;
}

void setGlobalFlags(TGestFlag* flags) {
    currentFlags = flags;
}
