/*
 * Finds configuration libraries in the program folder and gives each one a main-menu item.
 * ScanConfigModules keeps only the libraries that export both GetLibraryName and ShowDialogConfig,
 * then builds the items, but only after SetMainMenuMgr and SetMainMenu have both been called.
 * Afterwards each module is loaded again for every action. Caption and state updates push the
 * language or data library name before reading back, and a click sends language, country
 * dictionary and help file before showing the dialog. A nonzero answer from the dialog is sent to
 * the main window as a message.
 */
#include "GestConfig.h"

#include "ExportCall.h"
#include "Language.h"
#include "menus/HMIMainMenu.h"
#include "StartupMessage.h"

#include "CodePage.h"
#include "FileName.h"
#include "Library.h"
#include "LibraryResolver.h"
#include "ProgramFolder.h"
#include "WindowMessage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QWidget>

namespace {

constexpr int searchConfigModulesStep = 2705;
const QString modulePattern = QStringLiteral("Brezol*.dll");

using TextFunction = void (*)(const char*);
using WordFunction = void (*)(std::uint16_t*);

// The text is sent only when the export exists; otherwise nothing happens.
void callName(const platform::Library& module, const char* exportName, const std::string& name) {
    if (auto function = module.function<TextFunction>(exportName)) {
        const exportcall::NameBuffer buffer = exportcall::toNameBuffer(name);
        function(buffer.data());
    }
}

// A source that was not set gives an empty text.
std::string text(const std::function<std::string()>& source) {
    return source ? source() : std::string();
}

// The module's display name; the caller checked the export.
std::string libraryName(const platform::Library& module) {
    exportcall::TextBuffer buffer{};
    char* pointer = buffer.data();
    // The export gets the address of a pointer into the local buffer, and the name is read from
    // that buffer afterwards.
    module.function<void (*)(char**)>("GetLibraryName")(&pointer);
    return exportcall::fromBuffer(buffer);
}

} // namespace

TGestConfig::TGestConfig(QWidget* applicationWindow, QObject* mainWindow, Sources sources)
    : applicationWindow_(applicationWindow), mainWindow_(mainWindow), sources_(std::move(sources)) {
}

std::string TGestConfig::LanguageFile() const {
    return sources_.language ? sources_.language->GetLibraryFileName() : std::string();
}

QString TGestConfig::ToWide(const std::string& text) const {
    return sources_.language ? sources_.language->LibraryTextToWide(text)
                             : platform::fromAnsi(text);
}

void TGestConfig::ScanConfigModules(QObject* splash) {
    startup::sendAndYield(splash ? splash : mainWindow_, startup::StepMessage,
                          searchConfigModulesStep, 0);
    // Clearing first makes a rescan replace the list instead of appending.
    modules_.clear();
    for (const QString& path : platform::findLibraries(modulePattern, platform::programFolder())) {
        const QFileInfo file(path);
        if (!file.isFile() || file.isHidden())
            continue;
        platform::Library module;
        // A library that fails to load or lacks either export is skipped without a menu item.
        if (!module.load(file.fileName()) || !module.symbol("GetLibraryName") ||
            !module.symbol("ShowDialogConfig"))
            continue;
        // The display name is read while the library is loaded; only the bare file name is kept
        // for later loads.
        modules_.push_back({libraryName(module), platform::toFileName(file.fileName())});
    }
    // If the menu manager or the menu is not set yet, no items are built here.
    BuildMenuItems();
}

void TGestConfig::SetMainMenuMgr(TMainMenuMgr* manager) {
    if (!manager_)
        manager_ = manager;
}

void TGestConfig::BuildMenuItems() {
    if (!manager_ || !mainMenu_)
        return;
    const THMIMainMenu::Item* node = mainMenu_->FindSpecialMenu(THMIMainMenu::PluginConfig);
    if (!node)
        return;
    const std::int32_t parent = node->id;
    const int position = node->insertPosition;
    // In module order from the node's insertion position, ahead of the
    // node's items that follow it.
    for (int n = 1; n <= GetModuleCount(); ++n) {
        const QString name = ToWide(modules_[std::size_t(n - 1)].displayName);
        mainMenu_->InsertTextItem(
            parent, ItemBase + n, [this](QAction* item) { MenuItemClick(item); }, false, name, name,
            position + n - 1);
    }
}

void TGestConfig::ForEachModule(
    const std::function<void(std::int32_t item, const platform::Library& module)>& visit) const {
    if (!manager_ || !mainMenu_)
        return;
    for (int n = 1; n <= GetModuleCount(); ++n) {
        // A module that no longer loads is skipped for this call.
        platform::Library module;
        if (module.load(platform::fromFileName(modules_[std::size_t(n - 1)].fileName)))
            visit(ItemBase + n, module);
    }
}

void TGestConfig::UpdateMenuCaptions() {
    ForEachModule([this](std::int32_t item, const platform::Library& module) {
        // The language is set before the name is read again, so the caption comes out in the new
        // language.
        callName(module, "SetLanguage", LanguageFile());
        if (!module.symbol("GetLibraryName"))
            return;
        const QString name = ToWide(libraryName(module));
        mainMenu_->SetCaption(item, name);
        mainMenu_->SetHint(item, name);
    });
}

void TGestConfig::UpdateMenuStates() {
    ForEachModule([this](std::int32_t item, const platform::Library& module) {
        callName(module, "SetDataLibraryName", text(sources_.dataLibraryName));
        // Without the export the item keeps its state.
        if (auto getState = module.function<WordFunction>("GetDialogConfigState")) {
            std::uint16_t state = 0;
            getState(&state);
            // Only a state of exactly 1 enables the item; any other value disables it.
            mainMenu_->SetEnabled(item, state == 1);
        }
    });
}

void TGestConfig::MenuItemClick(QAction* sender) {
    if (!mainMenu_)
        return;
    // Item ids map back to modules: id 832 is module 2, and ids outside 1..count are ignored.
    const int n = mainMenu_->ItemId(sender) - ItemBase;
    if (n < 1 || n > GetModuleCount())
        return;
    platform::Library module;
    if (!module.load(platform::fromFileName(modules_[std::size_t(n - 1)].fileName)))
        return;
    // All three texts go to the module before its dialog is shown.
    callName(module, "SetLanguage", LanguageFile());
    callName(module, "SetCountryDict", text(sources_.countryDictionary));
    callName(module, "SetHelpFileName", text(sources_.helpFile));
    auto show = module.function<WordFunction>("ShowDialogConfig");
    if (!show)
        return;
    std::uint16_t message = 0;
    show(&message);
    // A message of 0 means nothing is sent to the main window.
    if (message != 0 && mainWindow_) {
        platform::WindowMessage event(message, 0, 0);
        QCoreApplication::sendEvent(mainWindow_, &event);
    }
    if (applicationWindow_)
        applicationWindow_->show();
}

void TGestConfig::GetModuleName(int n, std::string& displayName) const {
    displayName =
        n >= 1 && n <= GetModuleCount() ? modules_[std::size_t(n - 1)].displayName : std::string();
}
