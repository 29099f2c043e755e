#include "FenetrePrincipale.h"

#include "binding/GestBlazons.h"
#include "binding/GestFlag.h"
#include "binding/GestLeague.h"
#include "binding/GestLibrairies.h"
#include "binding/Language.h"
#include "binding/PrmSoftware.h"
#include "binding/Resource.h"
#include "shell/Application.h"
#include "shell/factory/LoadWindow.h"
#include "shell/ProgramObjects.h"
#include "shell/StartLeague.h"
#include "shell/startup/Infos.h"
#include "shell/startup/SplashForm.h"
#include "shell/startup/ThrSplash.h"
#include "windows/table/LeagueDataExpanded.h"

#include <QApplication>

namespace {

// Start-up steps the main window announces itself.
constexpr int buildMainMenuStep = 2706;
constexpr int buildDataMenuStep = 2707;
constexpr int buildLanguagesMenuStep = 2708;
constexpr int buildPluginMenuStep = 2709;

} // namespace

void TFenetrePrincipale::SelectSavedLanguage() {
    TLanguage& language = *objects_.language;
    const QString saved = objects_.settings->GetLanguage();
    int position = 1;
    for (int n = 1; n <= language.GetLanguageCount(); ++n)
        if (language.GetLanguageNameW(n) == saved)
            position = n;
    language.SelectLanguage(position);
}

void TFenetrePrincipale::RunStartup() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TPrmSoftware& settings = *objects_.settings;
    const CApplication& application = *objects_.application;

    SelectSavedLanguage();
    if (!settings.GetOption(TPrmSoftware::NoSplashOption)) {
        splash_ = std::make_unique<TThrSplash>();
        splash_->ShowSplash(this, application, *objects_.language);
    }

    objects_.blazons->Start(application.ApplicationName(), std::string());

    QObject* stepWindow = splashWindow() ? static_cast<QObject*>(splashWindow()) : this;
    catalogue_ = std::make_unique<TGestLeague>(settings, objects_.libraries.get(), stepWindow);
    catalogue_->SetSplashWindow(splashWindow());
    TGestLeague::HostTexts host;
    host.applicationWindow = this;
    host.applicationName = application.ApplicationName();
    catalogue_->SetHostTexts(host);
    catalogue_->Initialize(this);
    catalogue_->SetWndHandle(this);

    UpdateTitle();
    objects_.flags->Start(this, application.RegistryKey(false), application.ApplicationName(),
                          std::string(), objects_.language->GetLibraryFileName());

    ShowStartupStep(buildMainMenuStep);
    windowFactory_ = std::make_unique<CLoadWindow>(*this);
    ShowStartupStep(buildDataMenuStep);
    ShowStartupStep(buildLanguagesMenuStep);
    ShowStartupStep(buildPluginMenuStep);

    busy_ = true;
    setMainWindow(this);
    TraceStartFolders(settings);
    UpdateTitle();
    ReloadLeaguesAtStart();
    ApplyWindowPlacement();

    TInfos(application, objects_.resource.get(), nullptr);
    catalogue_->SetSplashWindow(nullptr);
    splash_.reset();
    busy_ = false;
    QApplication::restoreOverrideCursor();
}

void TFenetrePrincipale::ReloadLeaguesAtStart() {
    TOpenLeague& open = openLeague();
    open.league.reset();
    catalogue_->BuildLeagueCatalogue(this);
    ChooseStartLeague(*catalogue_, *objects_.settings, objects_.arguments.mid(1));
    OpenCurrentLeague(*catalogue_, *objects_.settings);
}
