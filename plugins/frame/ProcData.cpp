/*
 * TProcData keeps one plug-in's state between calls: Start builds the language manager, then asks
 * the factory for a converter bound to it, and Stop or the destructor frees both. Each conversion
 * runs through Convert, which publishes the host window in a module-wide static for the call's
 * length and hands the current settings key to the converter before running the import or export.
 */
#include "ProcData.h"

#include "LangMgr.h"

#include <QWidget>

namespace plugin {

namespace {

QWidget*& applicationWindow() {
    // One slot for the whole module, read through TProcData::ApplicationWindow.
    static QWidget* window = nullptr;
    return window;
}

// The application window for the time of one conversion.
class ApplicationWindowScope {
public:
    explicit ApplicationWindowScope(QWidget* window) {
        // A null window leaves the slot as it was, but the destructor still clears it.
        if (window)
            applicationWindow() = window;
    }
    ~ApplicationWindowScope() { applicationWindow() = nullptr; }
    ApplicationWindowScope(const ApplicationWindowScope&) = delete;
    ApplicationWindowScope& operator=(const ApplicationWindowScope&) = delete;
};

} // namespace

TProcData::TProcData(const TPluginDescription& description, ConverterFactory createConverter)
    : description_(description), createConverter_(createConverter) {}

TProcData::~TProcData() {
    Stop();
}

bool TProcData::IsToolOffered(int kind) const {
    constexpr int importTool = 1;
    constexpr int exportTool = 2;
    // Any kind other than 1 or 2 is never offered.
    return (kind == importTool && description_.importOffered) ||
           (kind == exportTool && description_.exportOffered);
}

void TProcData::SetLanguage(const std::string& languageLibrary) {
    if (langMgr_)
        langMgr_->LoadLanguageLibrary(languageLibrary);
}

void TProcData::Start(QWidget* hostWindow, const TConverter::StartTexts& texts) {
    hostWindow_ = hostWindow;
    if (!langMgr_)
        langMgr_ = std::make_unique<TLangMgr>();
    // The language manager is made first because the converter keeps a reference to it.
    if (!converter_)
        converter_ = createConverter_(texts, *langMgr_);
}

void TProcData::Stop() {
    // The converter's binding stops the data library it started.
    converter_.reset();
    // Freed only after the converter, which holds a reference to it.
    langMgr_.reset();
}

template <typename Conversion> void TProcData::Convert(Conversion conversion) {
    // The scope opens before the started check, so the slot is cleared on every return.
    const ApplicationWindowScope scope(hostWindow_);
    if (!converter_)
        return;
    // Passed on each conversion, so a key set after Start still takes effect.
    converter_->SetSettingsKey(settingsKey_);
    conversion(*converter_);
}

void TProcData::SaveAsBrezolant(const std::string& sourceFolder, const std::string& dataFolder,
                                const std::string& fileName) {
    Convert(
        [&](TConverter& converter) { converter.ImportFolder(sourceFolder, dataFolder, fileName); });
}

void TProcData::SaveFromBrezolant(const std::string& targetFolder, const std::string& dataFolder,
                                  const std::string& leagueFileName) {
    Convert([&](TConverter& converter) {
        converter.ExportFile(targetFolder, dataFolder, leagueFileName);
    });
}

bool TProcData::AcceptsDataLibrary(std::uint16_t interfaceNumber, std::uint16_t major,
                                   std::uint16_t minor) {
    constexpr std::uint16_t dataInterface = 4;
    constexpr std::uint16_t dataMajor = 1;
    constexpr std::uint16_t lowestMinor = 1;
    // Interface 4 at 1.0 is refused, 1.1 or 1.9 accepted, and any 2.x refused.
    return interfaceNumber == dataInterface && major == dataMajor && minor >= lowestMinor;
}

QWidget* TProcData::ApplicationWindow() {
    return applicationWindow();
}

} // namespace plugin
