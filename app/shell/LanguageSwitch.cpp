/*
 * Manages the language menu and switching between language libraries. Initialize sorts the
 * libraries' language names, fills the menu in that order and selects the named language. Menu
 * positions count in sorted order and map to the language object's records through positions_.
 * ChangeLanguage then selects the library, Qt translations and the setting, informs the data and
 * web libraries, and optionally retranslates the menus.
 */
#include "LanguageSwitch.h"

#include "binding/Language.h"
#include "binding/PrmSoftwareBase.h"
#include "binding/Trace.h"
#include "binding/Web.h"
#include "menus/GestLanguage.h"
#include "menus/HMIButtonBar.h"
#include "menus/HMIMainMenu.h"
#include "plugins/GestTemplate.h"

#include "FileName.h"
#include "Library.h"
#include "ModuleResourceReader.h"

#include <QImage>

#include <algorithm>

namespace {

constexpr std::uint16_t traceModule = 15;
constexpr const char* flagResource = "FLAGCHECKLANGUAGE";

// Loads the language library only to read its flag resource; a missing resource gives a null
// image.
QImage flagOf(const std::string& libraryFile) {
    QImage flag;
    const platform::Library library(platform::fromFileName(libraryFile));
    flag.loadFromData(readModuleResource(library, flagResource));
    return flag;
}

} // namespace

TLanguageSwitch::TLanguageSwitch(TLanguage& language, TPrmSoftwareBase& settings)
    : language_(language), settings_(settings) {}

void TLanguageSwitch::Initialize(QObject* mainWindow, const std::string& name) {
    mainWindow_ = mainWindow;
    SortLanguages();
    FillLanguageMenu();
    SelectLanguageByName(name, true);
}

int TLanguageSwitch::RecordAt(int position) const {
    // Before the sort, positions are the order in which languages were found.
    if (position < 1 || position > static_cast<int>(positions_.size()))
        return position;
    // Maps a sorted position to the original record: found [Français, English, deutsch] sorts to
    // [deutsch, English, Français], so positions_ is [3, 2, 1] and RecordAt(1) is 3.
    return positions_[std::size_t(position - 1)];
}

void TLanguageSwitch::SortLanguages() {
    const int count = language_.GetLanguageCount();
    std::vector<QString> names;
    for (int n = 1; n <= count; ++n)
        names.push_back(language_.GetLanguageNameW(n));
    std::vector<QString> sorted = names;
    // Stable and case-insensitive, so "deutsch" sorts before "English".
    std::stable_sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    // Two languages of one name both lead to the first of them found.
    positions_.clear();
    for (const QString& name : sorted)
        positions_.push_back(
            static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin()) + 1);
}

void TLanguageSwitch::FillLanguageMenu() {
    if (!gestLanguage_)
        return;
    for (std::size_t p = 0; p < positions_.size(); ++p)
        gestLanguage_->AddLanguage(language_.GetLanguageNameW(positions_[p]),
                                   flagOf(language_.GetLanguageFileName(positions_[p])));
    // Checks the first entry by default; the selection that follows in Initialize replaces it.
    if (!positions_.empty())
        gestLanguage_->CheckLanguage(1);
}

bool TLanguageSwitch::SelectLanguageByName(const std::string& name, bool updateMenu) {
    int position = 1;
    // Searches in sorted order, and the last match wins; no match leaves position 1, the first
    // name alphabetically.
    for (int p = 1; p <= language_.GetLanguageCount(); ++p)
        if (language_.GetLanguageNameW(RecordAt(p)) == QString::fromStdString(name))
            position = p;
    if (updateMenu && gestLanguage_) {
        if (current_ > 0)
            gestLanguage_->UncheckLanguage(TGestLanguage::LanguagesMenu + current_);
        gestLanguage_->CheckLanguage(position);
    }
    ChangeLanguage(position, updateMenu);
    return true;
}

void TLanguageSwitch::ChangeLanguage(int position, bool updateMenus) {
    if (CTrace* trace = globalTrace()) {
        // Only the position's low byte goes to the trace.
        const auto low = static_cast<std::uint8_t>(position & 0xFF);
        trace->AddTrace(0, traceModule, 3, 3, 1, 1, &low);
    }
    current_ = position;
    // The library is selected before the menus retranslate, so they read the new language's texts.
    language_.SelectLanguage(RecordAt(position));
    qtTranslations_.Select(platform::fromFileName(language_.GetLibraryFileName()));
    // The name is stored as UTF-8, the form SelectLanguageByName compares against.
    settings_.SetLanguage(language_.GetLanguageNameW(RecordAt(position)).toUtf8().toStdString());
    if (hooks_.informDataLibrary)
        hooks_.informDataLibrary();
    InformWebLibrary();
    // Without menu updates the switch stops here, after every library and setting has been
    // informed.
    if (!updateMenus)
        return;
    if (buttonBar_)
        buttonBar_->Retranslate();
    if (mainMenu_)
        mainMenu_->Retranslate();
    if (hooks_.refreshLeagueMenus)
        hooks_.refreshLeagueMenus();
}

void TLanguageSwitch::InformWebLibrary() const {
    if (web_)
        web_->SetLanguage(language_.GetLibraryFileName());
}

// Plugins, settings saving and help items are not touched by ChangeLanguage; callers invoke these
// separately.
void TLanguageSwitch::NotifyPlugins() const {
    if (plugins_)
        plugins_->NotifyLanguageChanged(language_.GetLanguageName());
}

void TLanguageSwitch::SaveSettings() const {
    settings_.SaveSettings();
}

void TLanguageSwitch::RefreshHelpItems() const {
    if (hooks_.refreshHelpItems)
        hooks_.refreshHelpItems();
}
