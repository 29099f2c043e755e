#include "FenetrePrincipale.h"

#include "binding/LgueWeb.h"
#include "binding/PrmSoftware.h"
#include "binding/Web.h"
#include "menus/HMIMainMenu.h"
#include "shell/commands/WebCommands.h"
#include "shell/factory/LoadWindow.h"
#include "shell/leaguemenus/MainMenuMgr.h"
#include "shell/ProgramObjects.h"
#include "TickCount.h"

#include "CodePage.h"

#include <QFile>

namespace {

// The connection state is asked for at most about once a second.
constexpr std::uint32_t connectionPollInterval = 1001;
// Connection states 4 and 5 are on line; 4 reaches our own server.
constexpr std::uint16_t serverConnected = 4;
constexpr std::uint16_t otherConnected = 5;
constexpr std::int32_t onlineItems[] = {812, 814};
constexpr std::int32_t upgradeItem = 402;
// Settings number of the first-run web set-up: 1 once it was made.
constexpr int webSetUpNumber = 16;
constexpr int updateReportWindow = 38;

bool online(std::uint16_t state) {
    return state == serverConnected || state == otherConnected;
}

} // namespace

void TFenetrePrincipale::TimerAnimationDrapeauTimer() {
    if (menuManager_ && objects_.settings->GetAnimatedFlag())
        menuManager_->StatusBar().PaintCountryName();
    const std::uint32_t now = platform::tickCount();
    if (now - lastConnectionCheck_ < connectionPollInterval)
        return;
    lastConnectionCheck_ = now;
    if (!objects_.web || !menuManager_)
        return;
    const std::uint16_t state = objects_.web->GetStatusConnection();
    if (state == lastConnectionState_ ||
        !menuManager_->StatusBar().SetConnectionState(state, false))
        return;
    // Moving between the two on-line states leaves the commands as they are.
    if (!online(lastConnectionState_) || !online(state))
        SetConnectionCommands(state);
    lastConnectionState_ = state;
}

void TFenetrePrincipale::SetConnectionCommands(int state) {
    if (!mainMenu_)
        return;
    const bool on = online(static_cast<std::uint16_t>(state));
    for (std::int32_t item : onlineItems)
        mainMenu_->SetEnabled(item, on);
    mainMenu_->SetEnabled(upgradeItem,
                          on && objects_.web->GetStatusConnection() == serverConnected);
}

void TFenetrePrincipale::RunWebChecks() {
    const CWeb* web = objects_.web.get();
    if (!web || !leagueWeb_)
        return;
    TPrmSoftware& settings = *objects_.settings;
    if (web->GetStatusConnection() != 1 && settings.GetNumber(webSetUpNumber) == 0 &&
        leagueWeb_->DlgWizardConfig()) {
        settings.SetNumber(webSetUpNumber, 1);
        settings.SaveSettings();
    }
    if (web->GetConnect() && leagueWeb_->CheckAutoDownload())
        UpdateLeaguesFromWeb(true);
}

bool TFenetrePrincipale::UpdateLeaguesFromWeb(bool automatic) {
    std::string report;
    TMainMenuMgr* menus = menuManager_.get();
    const bool downloaded = webcommands::UpdateLeaguesFromWeb({*this, *objects_.language,
                                                               objects_.web.get(), leagueWeb_.get(),
                                                               [menus] {
                                                                   if (menus)
                                                                       menus->RefreshCatalogue();
                                                               }},
                                                              automatic, report);
    if (automatic)
        updateReportFile_ = report;
    return downloaded;
}

void TFenetrePrincipale::ShowUpdateReport(const std::string& fileName) {
    TParam parameters;
    parameters.text = fileName;
    // The report stays on disk until a window has shown it.
    if (windowFactory_ && windowFactory_->OpenWindow(updateReportWindow, true, parameters))
        QFile::remove(platform::fromAnsi(fileName));
}
