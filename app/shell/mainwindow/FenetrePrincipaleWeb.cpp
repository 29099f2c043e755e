/*
 * Runs the main window's web side. The flag-animation timer drives a connection poll, which reads
 * the web connection state, shows it in the status bar and enables or disables menu commands.
 * RunWebChecks offers the first-run web set-up and starts automatic league downloads. League
 * updates go through webcommands with a callback that refreshes the catalogue. An automatic update
 * keeps its report file name for ShowUpdateReport. CreateConnectionPoll needs objects_.web;
 * without it no poll exists and the timer only repaints.
 */
#include "FenetrePrincipale.h"

#include "binding/LgueWeb.h"
#include "binding/PrmSoftware.h"
#include "binding/Web.h"
#include "ConnectionPoll.h"
#include "menus/HMIMainMenu.h"
#include "shell/commands/WebCommands.h"
#include "shell/factory/LoadWindow.h"
#include "shell/leaguemenus/MainMenuMgr.h"
#include "shell/ProgramObjects.h"
#include "TickCount.h"

#include "FileName.h"

#include <QFile>

namespace {

// Menu items enabled only while the poll reports the connection online.
constexpr std::int32_t onlineItems[] = {812, 814};
// Enabled only while the poll reports the server reached.
constexpr std::int32_t upgradeItem = 402;
// Settings number of the first-run web set-up: 1 once it was made.
constexpr int webSetUpNumber = 16;
// Window number the factory opens to show an update report.
constexpr int updateReportWindow = 38;

} // namespace

// One timer serves two jobs: it repaints the country name when the animated-flag setting is on,
// and it ticks the poll with the current tick count.
void TFenetrePrincipale::TimerAnimationDrapeauTimer() {
    if (menuManager_ && objects_.settings->GetAnimatedFlag())
        menuManager_->StatusBar().PaintCountryName();
    if (connectionPoll_)
        connectionPoll_->Tick(platform::tickCount());
}

void TFenetrePrincipale::CreateConnectionPoll() {
    if (!objects_.web)
        return;
    // The hooks capture web by reference and this by pointer, so the poll must not outlive
    // objects_.web or the window.
    const CWeb& web = *objects_.web;
    connectionPoll_ = std::make_unique<TConnectionPoll>(TConnectionPoll::Hooks{
        .state = [&web] { return web.GetStatusConnection(); },
        .show =
            [this](std::uint16_t state) {
                // Without a menu manager the state is not shown and show answers false; otherwise
                // it answers what SetConnectionState returns.
                return menuManager_ && menuManager_->StatusBar().SetConnectionState(state, false);
            },
        .setCommands =
            [this](bool online, bool serverReached) {
                for (std::int32_t item : onlineItems)
                    mainMenu_->SetEnabled(item, online);
                mainMenu_->SetEnabled(upgradeItem, serverReached);
            },
    });
}

void TFenetrePrincipale::RunWebChecks() {
    const CWeb* web = objects_.web.get();
    if (!web || !leagueWeb_)
        return;
    TPrmSoftware& settings = *objects_.settings;
    // Short-circuit order: the wizard opens only when the status is not 1 and the set-up number is
    // still 0. Only a true answer from the wizard marks it done and saves, so a refused wizard is
    // offered again at the next check.
    if (web->GetStatusConnection() != 1 && settings.GetNumber(webSetUpNumber) == 0 &&
        leagueWeb_->DlgWizardConfig()) {
        settings.SetNumber(webSetUpNumber, 1);
        settings.SaveSettings();
    }
    // The download counts as automatic, so its report is kept for ShowUpdateReport.
    if (web->GetConnect() && leagueWeb_->CheckAutoDownload())
        UpdateLeaguesFromWeb(true);
}

bool TFenetrePrincipale::UpdateLeaguesFromWeb(bool automatic) {
    std::string report;
    TMainMenuMgr* menus = menuManager_.get();
    // The menu manager is read once, before the call; a null one skips the catalogue refresh.
    const bool downloaded = webcommands::UpdateLeaguesFromWeb({*this, *objects_.language,
                                                               objects_.web.get(), leagueWeb_.get(),
                                                               [menus] {
                                                                   if (menus)
                                                                       menus->RefreshCatalogue();
                                                               }},
                                                              automatic, report);
    // A manual update's report string is dropped here; only an automatic one replaces
    // updateReportFile_.
    if (automatic)
        updateReportFile_ = report;
    return downloaded;
}

void TFenetrePrincipale::ShowUpdateReport(const std::string& fileName) {
    TParam parameters;
    parameters.text = fileName;
    // The report stays on disk until a window has shown it.
    if (windowFactory_ && windowFactory_->OpenWindow(updateReportWindow, true, parameters))
        QFile::remove(platform::fromFileName(fileName));
}
