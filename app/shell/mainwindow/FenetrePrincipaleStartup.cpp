/*
 * Builds the program at the main window's first showing and greets the user afterwards. RunStartup
 * creates the owned helpers in a fixed order, because each one is handed the ones made before it:
 * language switch and splash, import and template hosts, catalogue, web leagues, popups and button
 * bar, config modules, toolbar, menu manager, main menu and command dispatcher. Many helpers get
 * functions that capture this window or the settings and language by reference, so they read the
 * state at call time rather than at build time. busy_ and unreadableLeagues_ carry state from
 * RunStartup to GreetUser, which runs once the window is on screen.
 */
#include "FenetrePrincipale.h"

#include "binding/CfgOptions.h"
#include "binding/GestBlazons.h"
#include "binding/GestConfig.h"
#include "binding/GestDlg.h"
#include "binding/GestFlag.h"
#include "binding/GestLeague.h"
#include "binding/GestLibrairies.h"
#include "binding/Language.h"
#include "binding/LgueWeb.h"
#include "binding/PrmSoftware.h"
#include "binding/Resource.h"
#include "binding/ShippedFiles.h"
#include "binding/Trace.h"
#include "binding/Web.h"
#include "FileName.h"
#include "menus/ButtonBarXML.h"
#include "menus/GestLanguage.h"
#include "menus/GestMenuDataType.h"
#include "menus/HMIButtonBar.h"
#include "menus/HMIMainMenu.h"
#include "menus/HMIPopupMenu.h"
#include "menus/MainMenuXML.h"
#include "plugins/GestImport.h"
#include "plugins/GestTemplate.h"
#include "shell/Application.h"
#include "shell/commands/CommandDispatcher.h"
#include "shell/factory/LoadWindow.h"
#include "shell/LanguageSwitch.h"
#include "shell/leaguemenus/MainMenuMgr.h"
#include "shell/leaguemenus/MenuContext.h"
#include "shell/MessBox.h"
#include "shell/output/SaveWindow.h"
#include "shell/ProgramObjects.h"
#include "shell/SettingsSaveReport.h"
#include "shell/StartLeague.h"
#include "shell/startup/Infos.h"
#include "shell/startup/SplashForm.h"
#include "shell/startup/ThrSplash.h"
#include "shell/TextFormat.h"
#include "shell/UnopenableLeagueReport.h"
#include "TransparentColour.h"
#include "windows/framework/FenetreMDI.h"
#include "windows/leaguedialogs/InformationsChampionnats.h"
#include "windows/table/LeagueDataExpanded.h"

#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

namespace {

// Start-up steps the main window announces itself.
constexpr int buildMainMenuStep = 2706;
constexpr int buildDataMenuStep = 2707;
constexpr int buildLanguagesMenuStep = 2708;
constexpr int buildPluginMenuStep = 2709;
// Settings files of the menu and toolbar definitions.
constexpr int mainMenuFile = 4;
constexpr int buttonBarFile = 5;
// Main menu items the start-up sets.
constexpr std::int32_t windowCommandsItem = 700;
constexpr std::int32_t optionsItem = 801;
// Toolbar buttons that need an open window.
constexpr std::int32_t windowButtons[] = {15, 16, 17, 18, 19, 21};
// The main popup's toolbar item, the language popup's description item,
// the matchday-count popup's items and their captions.
constexpr std::int32_t toolbarItem = 203;
constexpr std::int32_t toolbarItemText = 2801;
constexpr std::int32_t leagueInformationItem = 303;
constexpr std::int32_t leagueInformationText = 2806;
constexpr std::int32_t languageItem = 100;
constexpr std::int32_t matchdayCountItems[] = {602, 604, 606, 608};
// Window placement slot of the toolbar's visibility: 1 means shown and any other value hidden, as
// CreatePopupMenus reads and writes it.
constexpr int placementToolbar = 7;
// The toolbar's last-matchdays button and the choices of its drop-down.
constexpr std::int32_t lastMatchesButton = 11;
// A drop-down item matches the button when its first parameter is this command and its second
// equals setting lastMatchdaysNumber.
constexpr std::int32_t lastMatchdaysCommand = 910;
constexpr int lastMatchdaysNumber = 3;
constexpr int tipAtStartOption = 14;
constexpr int unreadableLeagueText = 9945;
constexpr std::uint16_t missingTipsTrace = 1;

// The numbered bitmaps of the resource library, as the toolbar and the menus
// draw them: transparent where they have their top-left pixel's colour.
definition::ResourceBitmaps resourceBitmaps(const CResource& resource) {
    // The function keeps a reference to the resource library, so that object must outlive the
    // menus and toolbar that call it.
    return [&resource](std::int32_t number) {
        QImage bitmap;
        resource.LoadBitmap(number, bitmap);
        // Only a loaded bitmap is made transparent; a failed load returns the null image
        // unchanged.
        if (!bitmap.isNull())
            MakeColourTransparent(bitmap, bitmap.pixel(0, 0));
        return bitmap;
    };
}

// The country dictionary and help files of the current language.
std::function<std::string()> countryDictionaryOf(const TPrmSoftware& settings,
                                                 const TLanguage& language) {
    // The file name is worked out on each call, so a later language change is followed without
    // rebuilding the function.
    return [&settings, &language] {
        return CApplication::CountryDictionaryFileName(settings, language);
    };
}

std::function<std::string()> helpFileOf(const TPrmSoftware& settings, const TLanguage& language) {
    return [&settings, &language] { return CApplication::HelpFileName(settings, language); };
}

} // namespace

// The wait cursor is held from here until the window placement is applied.
void TFenetrePrincipale::RunStartup() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TPrmSoftware& settings = *objects_.settings;
    const CApplication& application = *objects_.application;
    TLanguage& language = *objects_.language;

    const std::string savedLanguage = settings.GetLanguage();
    languageSwitch_ = std::make_unique<TLanguageSwitch>(language, settings);
    languageSwitch_->SelectLanguageByName(savedLanguage, false);
    // Runs after the saved language is selected, so both reports are in that language.
    ReportRefusedSettingsFile(settings, language);
    ReportUnopenableFolders(settings, language);
    // "-nosplash" is remembered among the options but changes nothing.
    splash_ = std::make_unique<TThrSplash>();
    splash_->ShowSplash(this, application, language);

    objects_.blazons->Start(application.ApplicationName(), std::string());

    // The import host and templates must exist before the data-type menu, which is given both.
    importHost_ = std::make_unique<TGestImport>(*objects_.dataInterface, objects_.libraries.get());
    templates_ = std::make_unique<TGestTemplate>();

    // StepWindow is the splash while it shows, so the catalogue's progress goes there.
    catalogue_ = std::make_unique<TGestLeague>(settings, objects_.libraries.get(), StepWindow());
    catalogue_->SetSplashWindow(splashWindow());
    TGestLeague::HostTexts host;
    host.applicationWindow = this;
    host.applicationName = application.ApplicationName();
    catalogue_->SetHostTexts(host);
    dataTypeMenu_ = std::make_unique<TGestMenuDataType>(this, *catalogue_);
    dataTypeMenu_->SetGestImport(importHost_.get());
    dataTypeMenu_->SetPlugins(templates_.get());
    // The catalogue is told the language before Initialize and before it stores the callback for
    // later changes.
    InformLanguage();
    catalogue_->SetLanguageInform([this] { InformLanguage(); });
    catalogue_->Initialize(this);
    catalogue_->SetWndHandle(this);

    // CreatePluginHosts needs the catalogue's type data and the templates; CreateLanguageMenu
    // needs languageSwitch_ and the templates.
    CreatePluginHosts();
    CreateLanguageMenu();
    UpdateTitle();

    // Every source except the key, folder and library handle is a function, so the web library
    // sees the loaded data library and language as they are when it asks.
    TLgueWeb::Sources web;
    web.dataLibraryName = [this] {
        std::string name;
        catalogue_->GetLoadedLibraryName(name);
        return name;
    };
    web.languageFile = [&language] { return language.GetLibraryFileName(); };
    web.countryDictionary = countryDictionaryOf(settings, language);
    web.helpFile = helpFileOf(settings, language);
    web.settingsKey = application.RegistryKey(false);
    web.dataFolder = platform::toFileName(settings.GetFolder(1));
    web.webLibrary = objects_.web->GetLibraryHandle().nativeHandle();
    leagueWeb_ = std::make_unique<TLgueWeb>(this, web);
    // An unloaded web library is still kept and later handed to the command dispatcher; it is only
    // not started.
    if (leagueWeb_->IsLoaded())
        leagueWeb_->Start();

    // CreatePopupMenus needs toolbar_ and statusArea_, and the menu manager below needs its
    // popups.
    CreatePopupMenus();
    buttonBar_ = std::make_unique<THMIButtonBar>(toolbar_, language.Texts(),
                                                 resourceBitmaps(*objects_.resource));
    languageSwitch_->SetButtonBar(buttonBar_.get());

    objects_.flags->Start(this, application.RegistryKey(false), application.ApplicationName(),
                          std::string(), language.GetLibraryFileName());

    // The config modules share the web library's functions, so both follow the same data library,
    // dictionary and help file.
    TGestConfig::Sources modules;
    modules.language = &language;
    modules.countryDictionary = web.countryDictionary;
    modules.helpFile = web.helpFile;
    modules.dataLibraryName = web.dataLibraryName;
    configModules_ = std::make_unique<TGestConfig>(this, this, modules);
    configModules_->ScanConfigModules(splashWindow());

    // CreateToolbar needs buttonBar_ and the templates; CreateMenuManager creates mainMenu_, so
    // every call using the main menu must come after it.
    CreateToolbar();
    CreateMenuManager();

    ShowStartupStep(buildMainMenuStep);
    LoadMainMenu();
    // The window commands stay disabled until a statistics window opens, like the toolbar's window
    // buttons.
    mainMenu_->SetEnabled(windowCommandsItem, false);
    // The library starts on the program's settings key, as for its dialog.
    mainMenu_->SetEnabled(optionsItem, TCfgOptions(OptionsSources()).IsLoaded());
    // CreateCommands needs the menu manager, main menu, button bar and the help and tips functions
    // of the menu context.
    CreateCommands();

    ShowStartupStep(buildDataMenuStep);
    // One menu entry per data type of the catalogue, then the current type is ticked.
    for (const TGestLeague::DataType& type : catalogue_->DataTypes())
        dataTypeMenu_->AddDataType(type.name, type.menuPicture);
    dataTypeMenu_->CheckDataType(catalogue_->GetCurrentDataType());
    dataTypeMenu_->AttachMainMenu(mainMenu_.get());
    ShowStartupStep(buildLanguagesMenuStep);
    languageMenu_->AttachMainMenu(mainMenu_.get());
    ShowStartupStep(buildPluginMenuStep);
    importHost_->AttachMainMenu(*mainMenu_);

    // busy_ stays true until GreetUser ends, so handlers such as the toolbar toggle ignore clicks
    // during the rest of start-up.
    busy_ = true;
    // From here mainWindow() returns this window, so code run by the league reload below can reach
    // it.
    setMainWindow(this);
    TraceStartFolders(settings);
    UpdateTitle();
    configModules_->BuildMenuItems();
    // The first argument is skipped; the names of unreadable files are kept for GreetUser because
    // the window is not on screen yet.
    unreadableLeagues_ = menuManager_->ReloadLeaguesAtStart(objects_.arguments.mid(1));
    if (objects_.newUser)
        CompareSampleLeagues(settings, *catalogue_);
    menuManager_->Commands().UpdateButtonPopupChecks();
    // Synced after the leagues are reloaded, so the button's enabled state reflects the league
    // opened from the command line.
    SyncLastMatchesButton();
    ApplyWindowPlacement();
    QApplication::restoreOverrideCursor();
    LoadStatusSymbols();
    CreateConnectionPoll();

    // A temporary is built only for what its constructor does.
    TInfos(application, objects_.resource.get(), objects_.web.get());
    RefreshAllWindows();
    // The catalogue drops its splash pointer before the splash is destroyed, so it never holds a
    // dangling one.
    catalogue_->SetSplashWindow(nullptr);
    splash_.reset();
    objects_.EndStartup();
}

void TFenetrePrincipale::GreetUser() {
    for (const QString& file : unreadableLeagues_)
        ShowMessageForm(*objects_.language,
                        formatWideText(objects_.language->GetString(unreadableLeagueText), {file}),
                        mtWarning, MessageButton::OK, 0);
    // Cleared so each file's message is shown only once.
    unreadableLeagues_.clear();
    menuManager_->ReportOtherLeagueOpened();
    ReportUnopenableLeagueFiles(*catalogue_, *objects_.language);
    RunWebChecks();
    ShowTipOfTheDay();
    // busy_ is cleared after the tip of the day and before the download report, the last step.
    busy_ = false;
    ShowPendingUpdateReport();
}

// Retranslates first, then sizes the data and connection symbols to the two status panels found by
// object name.
void TFenetrePrincipale::LoadStatusSymbols() {
    menuManager_->Retranslate();
    TStatusBarMgr& status = menuManager_->StatusBar();
    status.LoadLanguageSymbol();
    const auto* data = findChild<QWidget*>(QStringLiteral("PaintBoxSymbolData"));
    const auto* connection = findChild<QWidget*>(QStringLiteral("PaintBoxSymbolConnection"));
    status.LoadDataSymbol(data->width(), data->height());
    status.LoadConnectionSymbol(connection->width(), connection->height());
}

// Does nothing before the button bar exists. Example: with setting 6, the item whose parameters
// start {910, 6} chooses the button's image.
void TFenetrePrincipale::SyncLastMatchesButton() {
    if (!buttonBar_)
        return;
    const int lastMatchdays = objects_.settings->GetNumber(lastMatchdaysNumber);
    // Popups are numbered from 1, their items from 0.
    for (int p = 1; p <= buttonBar_->PopupCount(); ++p) {
        const THMIPopupMenu* popup = buttonBar_->PopupAt(p);
        for (int n = 0; n < popup->Count(); ++n) {
            const THMIPopupMenu::Item* item = popup->ItemAt(n);
            const std::vector<std::int32_t>& list = item->parameters;
            if (list.size() < 2 || list[0] != lastMatchdaysCommand || list[1] != lastMatchdays)
                continue;
            // The first matching item wins and the method returns; when no item matches, the
            // button is left unchanged.
            buttonBar_->SelectImageFor(lastMatchesButton, item->id);
            TLeagueDataExpanded* league = openLeague().league.get();
            // Enabled only with an open league that has played at least that many matchdays: 5
            // played against a setting of 6 disables it.
            buttonBar_->SetEnabled(lastMatchesButton,
                                   league && league->GetLastDay() >= lastMatchdays);
            buttonBar_->ReloadGlyphs();
            return;
        }
    }
}

// Does nothing when option tipAtStartOption is off.
void TFenetrePrincipale::ShowTipOfTheDay() {
    const TPrmSoftware& settings = *objects_.settings;
    if (!settings.GetOption(tipAtStartOption))
        return;
    const TLanguage& language = *objects_.language;
    const std::string tips = CApplication::TipsFileName(settings, language);
    // A missing tips file shows nothing; it is only traced, and only when a global trace exists.
    if (QFile::exists(platform::fromFileName(tips))) {
        TGestDlg(this, true, language.GetLibraryFileName()).HintDay(tips);
    } else if (const CTrace* trace = globalTrace()) {
        trace->AddTraceString(0, missingTipsTrace, 1, 2, 1, tips);
    }
}

// Gives the import plugins their host, then scans them and loads the template plugins.
void TFenetrePrincipale::CreatePluginHosts() {
    TGestImport::Host host;
    host.window = this;
    host.registryKey = objects_.application->RegistryKey(false);
    host.dataFolder = platform::toFileName(objects_.settings->GetFolder(1));
    host.language = objects_.language.get();
    // With no open league the plugins get an empty file name and 0 matchdays.
    host.openLeague = [] {
        std::pair<std::string, int> facts{std::string(), 0};
        if (TLeagueDataExpanded* league = openLeague().league.get()) {
            league->GetDataFileName(facts.first);
            facts.second = league->GetLastDay();
        }
        return facts;
    };
    // After an import the menu manager rebuilds the catalogue's menus.
    host.leaguesImported = [this] { menuManager_->RefreshCatalogue(); };
    importHost_->SetHost(host);
    importHost_->ScanImportPlugins(catalogue_->GetTypeData(), StepWindow());
    templates_->LoadPlugins(*objects_.libraries);
}

void TFenetrePrincipale::CreateLanguageMenu() {
    languageMenu_ = std::make_unique<TGestLanguage>(*languageSwitch_);
    // The switch and the language menu are linked both ways.
    languageSwitch_->SetGestLanguage(languageMenu_.get());
    languageSwitch_->SetWeb(objects_.web.get());
    languageSwitch_->SetPlugins(templates_.get());
    TLanguageSwitch::Hooks hooks;
    hooks.informDataLibrary = [this] { InformLanguage(); };
    // The hooks may run before CreateMenuManager; until then they do nothing.
    hooks.refreshLeagueMenus = [this] {
        if (!menuManager_)
            return;
        menuManager_->Retranslate();
        menuManager_->UpdateTeamItemHints();
        // The catalogue is translated before the league menu is rebuilt from it.
        catalogue_->TranslateCatalogue();
        menuManager_->BuildLeagueMenu();
        TStatusBarMgr& status = menuManager_->StatusBar();
        status.UpdateStatusBar();
        status.LoadLanguageSymbol();
        status.PaintLanguageSymbol();
    };
    hooks.refreshHelpItems = [this] {
        if (menuManager_)
            menuManager_->Commands().UpdateHelpItems();
    };
    languageSwitch_->SetHooks(hooks);
    languageSwitch_->Initialize(this, objects_.settings->GetLanguage());
}

// Tells the language library the current dictionary and help file, then the catalogue, when it
// already exists, the language id, dictionary and Unicode flag.
void TFenetrePrincipale::InformLanguage() {
    const TLanguage& language = *objects_.language;
    const TPrmSoftware& settings = *objects_.settings;
    const std::string dictionary = CApplication::CountryDictionaryFileName(settings, language);
    language.InformDataLibrary(dictionary, CApplication::HelpFileName(settings, language));
    if (catalogue_)
        catalogue_->SetLanguage(language.GetIdLanguage(), platform::fromFileName(dictionary),
                                language.IsUnicode());
}

void TFenetrePrincipale::CreatePopupMenus() {
    const TLanguage& language = *objects_.language;
    mainPopup_ = std::make_unique<THMIPopupMenu>(this, language.Texts(), nullptr, true);
    mainPopup_->AddItem(
        0, toolbarItem,
        [this](QAction*) {
            // Ignored while busy_, so the toolbar cannot be toggled during start-up or while a
            // window is being built.
            if (busy_)
                return;
            // Toggles: an unchecked item becomes checked, shows the toolbar and stores 1; a
            // checked one hides it and stores 0.
            const bool shown = !mainPopup_->IsChecked(toolbarItem);
            mainPopup_->SetChecked(toolbarItem, shown);
            toolbar_->setVisible(shown);
            objects_.settings->SetWindowPlacement(placementToolbar, shown ? 1 : 0);
        },
        0, 0, toolbarItemText);
    mainPopup_->AddSeparator(0);
    mainPopup_->AddItem(
        0, leagueInformationItem,
        [this](QAction*) {
            if (TLeagueDataExpanded* league = openLeague().league.get())
                TInformationsChampionnats(this, *objects_.language, *league).exec();
        },
        0, 0, leagueInformationText);
    mainPopup_->EndBuild();
    // Only the stored value 1 shows the toolbar at start.
    const bool toolbarShown = objects_.settings->GetWindowPlacement(placementToolbar) == 1;
    mainPopup_->SetChecked(toolbarItem, toolbarShown);
    toolbar_->setVisible(toolbarShown);

    // The language popup belongs to the status area's language panel.
    languagePopup_ = std::make_unique<THMIPopupMenu>(
        statusArea_->findChild<QWidget*>(QStringLiteral("PanelLangue")), language.Texts(), nullptr,
        true);
    languagePopup_->AddTextItem(0, languageItem, nullptr, 0, QString(),
                                language.GetLibraryDescription());
    languagePopup_->EndBuild();

    matchdayCountPopup_ = std::make_unique<THMIPopupMenu>(this, language.Texts());
    // Captions are the item numbers modulo 100: 602 shows "2", 608 shows "8".
    for (std::int32_t item : matchdayCountItems)
        matchdayCountPopup_->AddTextItem(0, item, nullptr, 0, QString(),
                                         QString::number(item % 100));
    matchdayCountPopup_->EndBuild();
}

// The language popup's text does not come from the language texts, so it is reset from the library
// description instead of retranslated.
void TFenetrePrincipale::RetranslatePopupMenus() {
    mainPopup_->Retranslate();
    matchdayCountPopup_->Retranslate();
    if (const THMIPopupMenu::Item* item = languagePopup_->FindItem(languageItem))
        item->menuItem->setText(objects_.language->GetLibraryDescription());
}

// The reader builds the button bar from the settings file and wires clicks to ButtonClick and
// PopupClick; the templates add their own buttons after it.
void TFenetrePrincipale::CreateToolbar() {
    buttonBarReader_ = std::make_unique<TButtonBarXML>(
        *buttonBar_, this, objects_.language->Texts(),
        platform::toFileName(objects_.settings->GetFileName(buttonBarFile)),
        [this](QToolButton* button) { ButtonClick(button); },
        [this](QAction* item) { PopupClick(item); });
    templates_->BuildToolbar(*buttonBar_);
    // These buttons stay disabled until a statistics window opens.
    for (std::int32_t button : windowButtons)
        buttonBar_->SetEnabled(button, false);
}

// menuContext_ holds references to the main menu, settings and language, so it must outlive the
// menu manager built from it.
void TFenetrePrincipale::CreateMenuManager() {
    TPrmSoftware& settings = *objects_.settings;
    const TLanguage& language = *objects_.language;
    mainMenu_ =
        std::make_unique<THMIMainMenu>(this, menuBar(), language.Texts(), settings.SettingsFile());
    languageSwitch_->SetMainMenu(mainMenu_.get());
    menuContext_ = std::make_unique<TMenuContext>(TMenuContext{
        .mainMenu = *mainMenu_,
        .settings = settings,
        .language = language,
        .texts = language.Texts(),
        .catalogue = catalogue_.get(),
        .buttonBar = buttonBar_.get(),
        .toolbar = toolbar_,
        .web = objects_.web.get(),
        .flags = objects_.flags.get(),
        .resource = objects_.resource.get(),
        .ownerWindow = this,
        .windowPopup = mainPopup_.get(),
        .lastDaysPopup = matchdayCountPopup_.get(),
        .helpFile =
            [&settings, &language] {
                return platform::fromFileName(CApplication::HelpFileName(settings, language));
            },
        .tipsFile =
            [&settings, &language] {
                return platform::fromFileName(CApplication::TipsFileName(settings, language));
            },
        .leagueOpened = [this] { NotifyLeagueChanged(); },
        .retranslatePopupMenus = [this] { RetranslatePopupMenus(); },
    });
    // commands_ is created later by CreateCommands; these handlers reach it only when an item is
    // clicked.
    TMainMenuMgr::Handlers handlers;
    handlers.teamClick = [this](QAction* item) {
        commands_->TeamMenuClick(mainMenu_->ItemId(item));
    };
    handlers.formClick = [this](QAction* item) {
        commands_->MenuFormClick(mainMenu_->ItemId(item));
    };
    handlers.formGameClick = [this](QAction* item) {
        commands_->MenuFormGameClick(mainMenu_->ItemId(item));
    };
    handlers.lateGamesClick = [this](QAction* item) {
        commands_->EditMatchday(menuManager_->LateGamesPopup().ItemId(item), true);
    };
    menuManager_ = std::make_unique<TMainMenuMgr>(*menuContext_, *statusArea_, handlers);
    // After each update of the command states the config modules update their own menu items; the
    // null check covers updates before they exist.
    menuManager_->Commands().SetAfterUpdate([this] {
        if (configModules_)
            configModules_->UpdateMenuStates();
    });
    // Changing the data type makes the menu manager reload the leagues.
    dataTypeMenu_->SetLeaguesReload([this] { menuManager_->DataTypeChanged(); });
}

// The reader fills the menu between BeginBuild and EndBuild; the config modules get the menu
// manager and menu inside that build, so this must follow CreateMenuManager.
void TFenetrePrincipale::LoadMainMenu() {
    mainMenu_->BeginBuild();
    mainMenuReader_ = std::make_unique<TMainMenuXML>(
        *mainMenu_, platform::toFileName(objects_.settings->GetFileName(mainMenuFile)),
        [this](QAction* item) { MenuClick(item); }, resourceBitmaps(*objects_.resource));
    configModules_->SetMainMenuMgr(menuManager_.get());
    configModules_->SetMainMenu(mainMenu_.get());
    mainMenu_->EndBuild();
}

void TFenetrePrincipale::CreateCommands() {
    TPrmSoftware& settings = *objects_.settings;
    const TLanguage& language = *objects_.language;
    saveWindow_ =
        std::make_unique<CSaveWindow>(this, *mdiArea_, settings, language, objects_.web.get());
    // The open-window count is reset before the window factory is made.
    TFenetreMDI::ResetOpenWindowCount();
    // The factory can set busy_ and asks WindowServices for each new window, so it sees the league
    // open at that moment.
    windowFactory_ = std::make_unique<CLoadWindow>(
        *this, *mdiArea_, [this](bool busy) { SetBusy(busy); },
        [this] { return WindowServices(); });
    // The help and tips functions are copied from the menu context, so commands and menus find the
    // same files.
    commands_ = std::make_unique<TCommandDispatcher>(TCommandDispatcher::Services{
        .mainWindow = *this,
        .windows = *mdiArea_,
        .settings = settings,
        .language = language,
        .windowFactory = windowFactory_.get(),
        .output = saveWindow_.get(),
        .menus = menuManager_.get(),
        .buttonBar = buttonBar_.get(),
        .mainMenu = mainMenu_.get(),
        .web = objects_.web.get(),
        .resource = objects_.resource.get(),
        .helpFile = menuContext_->helpFile,
        .tipsFile = menuContext_->tipsFile,
        .optionsCommand = [this] { RunOptions(); },
        .leagueModified = [this] { NotifyLeagueModified(); },
    });
    commands_->SetLeagueWeb(leagueWeb_.get());
}

// Built anew on each call; both the former and the current settings keys are passed, told apart by
// RegistryKey's argument.
TCfgOptions::Sources TFenetrePrincipale::OptionsSources() {
    const TPrmSoftware& settings = *objects_.settings;
    const TLanguage& language = *objects_.language;
    TCfgOptions::Sources sources;
    sources.applicationWindow = this;
    sources.formerSettingsKey = objects_.application->RegistryKey(true);
    sources.settingsKey = objects_.application->RegistryKey(false);
    sources.catalogue = catalogue_.get();
    sources.countryDictionary = countryDictionaryOf(settings, language);
    sources.helpFile = helpFileOf(settings, language);
    return sources;
}

// After the options dialog the hooks reload the settings, refresh the toolbar popup checks and lay
// out every window again.
void TFenetrePrincipale::RunOptions() {
    OptionsCommandHooks hooks;
    hooks.reloadSettings = [this] { objects_.settings->LoadSettings(); };
    hooks.updateButtonPopupChecks = [this] { menuManager_->Commands().UpdateButtonPopupChecks(); };
    hooks.refreshAllWindows = [this] { RefreshAllWindows(); };
    RunOptionsCommand(OptionsSources(), objects_.language->GetLibraryFileName(), hooks);
}

// The templates are told only when a league is open.
void TFenetrePrincipale::NotifyLeagueChanged() {
    if (const TLeagueDataExpanded* league = openLeague().league.get())
        templates_->NotifyLeagueChanged(TGestTemplate::LeagueFactsOf(*league));
}

void TFenetrePrincipale::NotifyLeagueModified() {
    if (const TLeagueDataExpanded* league = openLeague().league.get())
        templates_->NotifyLeagueModified(TGestTemplate::LeagueFactsOf(*league));
}

// The three click handlers only forward to the command dispatcher, which exists from
// CreateCommands on.
void TFenetrePrincipale::MenuClick(QAction* item) {
    commands_->MenuClick(item);
}

void TFenetrePrincipale::ButtonClick(QToolButton* button) {
    commands_->ButtonClick(button);
}

void TFenetrePrincipale::PopupClick(QAction* item) {
    commands_->PopupMenuClick(item);
}
