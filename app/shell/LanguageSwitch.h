#pragma once

#include "shell/QtTranslations.h"

#include <QString>

#include <functional>
#include <string>
#include <vector>

class CWeb;
class QObject;
class TGestLanguage;
class TGestTemplate;
class THMIButtonBar;
class THMIMainMenu;
class TLanguage;
class TPrmSoftwareBase;

// Switching the program's language: binds the language chosen by its
// position in alphabetical order of names and brings up to date everything
// that shows text or keeps a language of its own, Qt's own dialogs among them.
class TLanguageSwitch {
public:
    // What the menu manager and the application object do on a change;
    // each is optional.
    struct Hooks {
        // Data library: language, country dictionary and help file.
        std::function<void()> informDataLibrary;
        // Team hints, catalogue, league menus, status bar, language symbol.
        std::function<void()> refreshLeagueMenus;
        // After a choice in the menu: help items and the language symbol.
        std::function<void()> refreshHelpItems;
    };

    TLanguageSwitch(TLanguage& language, TPrmSoftwareBase& settings);

    void SetMainMenu(THMIMainMenu* menu) { mainMenu_ = menu; }
    void SetButtonBar(THMIButtonBar* bar) { buttonBar_ = bar; }
    void SetGestLanguage(TGestLanguage* menu) { gestLanguage_ = menu; }
    void SetWeb(const CWeb* web) { web_ = web; }
    void SetPlugins(TGestTemplate* plugins) { plugins_ = plugins; }
    void SetHooks(Hooks hooks) { hooks_ = std::move(hooks); }

    // Sorts the positions by name, fills the languages menu and selects the
    // named language with menu updates.
    void Initialize(QObject* mainWindow, const std::string& name);
    // The last position whose name is exactly the name, else position 1.
    // The name is compared byte for byte with each library's own answer.
    bool SelectLanguageByName(const std::string& name, bool updateMenu);
    // position counts from 1 in the sorted order.
    void ChangeLanguage(int position, bool updateMenus);
    int GetCurrentPosition() const { return current_; }
    QObject* MainWindow() const { return mainWindow_; }

    // Tells the web library and the XML-command plug-ins the language.
    void InformWebLibrary() const;
    void NotifyPlugins() const;
    void SaveSettings() const;
    void RefreshHelpItems() const;

private:
    void SortLanguages();
    void FillLanguageMenu();
    int RecordAt(int position) const;

    TLanguage& language_;
    TPrmSoftwareBase& settings_;
    QObject* mainWindow_ = nullptr;
    THMIMainMenu* mainMenu_ = nullptr;
    THMIButtonBar* buttonBar_ = nullptr;
    TGestLanguage* gestLanguage_ = nullptr;
    const CWeb* web_ = nullptr;
    TGestTemplate* plugins_ = nullptr;
    Hooks hooks_;
    TQtTranslations qtTranslations_;
    // Sorted position - 1 -> the language's number among those found.
    std::vector<int> positions_;
    int current_ = 0;
};
