#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {
class Library;
}

class QAction;
class QObject;
class QWidget;
class THMIMainMenu;
class TLanguage;
class TMainMenuMgr;

// The configuration modules: libraries "Brezol*.dll" of the program folder
// that export both GetLibraryName and ShowDialogConfig (the flag and web
// leagues libraries among them). Module n (from 1) owns main menu item
// 830 + n under the menu's "pluginconfig" node; choosing it shows the
// module's configuration dialog. A module is loaded only for one call; a
// library the program already holds answers with the state its own binding
// gave it.
class TGestConfig {
public:
    static constexpr std::int32_t ItemBase = 830;

    // What the modules are told; texts are 8-bit. Each part is optional.
    struct Sources {
        // The current language: its library file, and the conversion of
        // the modules' names for the menu.
        const TLanguage* language = nullptr;
        std::function<std::string()> countryDictionary;
        std::function<std::string()> helpFile;
        // The data-type library the league catalogue loaded.
        std::function<std::string()> dataLibraryName;
    };

    // The application window is shown again after a module's dialog; the
    // main window receives the message a module's dialog answers.
    TGestConfig(QWidget* applicationWindow, QObject* mainWindow, Sources sources);

    // The start-up step message goes to the splash when there is one, else
    // to the main window.
    void ScanConfigModules(QObject* splash);
    // The first manager given is kept.
    void SetMainMenuMgr(TMainMenuMgr* manager);
    void SetMainMenu(THMIMainMenu* menu) { mainMenu_ = menu; }

    void BuildMenuItems();
    void UpdateMenuCaptions();
    void UpdateMenuStates();
    void MenuItemClick(QAction* sender);

    int GetModuleCount() const { return static_cast<int>(modules_.size()); }
    // Empty for n outside 1..count.
    void GetModuleName(int n, std::string& displayName) const;

private:
    struct Module {
        std::string displayName;
        std::string fileName; // bare
    };

    std::string LanguageFile() const;
    // Loads each module in turn for one call, once the menu manager and the
    // main menu are set; the visit gets the module's menu item.
    void ForEachModule(
        const std::function<void(std::int32_t item, const platform::Library& module)>& visit) const;
    QString ToWide(const std::string& text) const;

    QWidget* applicationWindow_;
    QObject* mainWindow_;
    Sources sources_;
    THMIMainMenu* mainMenu_ = nullptr;
    TMainMenuMgr* manager_ = nullptr;
    std::vector<Module> modules_;
};
