/*
 * Runs the dialogs that work on the open league. RunLeagueDialog builds one TLeagueDialogContext
 * from the open league, its file name, the blazons, the resources and the help file. It passes the
 * context to the dialog the command selects. It then refreshes what that dialog may have changed:
 * the team menus, the league views or a consultation window. FollowLiveGames chains a game picker
 * into the live editor. FindPlayer turns a chosen team and player into the indexes that open a
 * player window.
 */
#include "CommandDispatcher.h"

#include "binding/GestBlazons.h"
#include "shell/leaguemenus/MainMenuMgr.h"
#include "shell/StartLeague.h"
#include "windows/leaguedialogs/ChoixMatchsDirect.h"
#include "windows/leaguedialogs/EditionDirecte.h"
#include "windows/leaguedialogs/Expulsions.h"
#include "windows/leaguedialogs/ForfaitsGeneraux.h"
#include "windows/leaguedialogs/FormFindPlayer.h"
#include "windows/leaguedialogs/InverserRencontre.h"
#include "windows/leaguedialogs/JourneeDateRencontre.h"
#include "windows/leaguedialogs/LeagueDialogContext.h"
#include "windows/leaguedialogs/PointsPenaliteBonus.h"
#include "windows/table/LeagueDataExpanded.h"

#include "MessageForm.h"

namespace {

constexpr std::int32_t liveGamesCommand = 3;
constexpr std::int32_t excludedTeamsCommand = 5;
constexpr std::int32_t generalForfeitsCommand = 6;
constexpr std::int32_t penaltyPointsCommand = 7;
constexpr std::int32_t gameDateCommand = 8;
constexpr std::int32_t findPlayerCommand = 9;
constexpr std::int32_t swapGameCommand = 10;
constexpr int playerWindow = 24;

} // namespace

// Returns at once without an open league. A command outside the listed ones opens nothing.
void TCommandDispatcher::RunLeagueDialog(std::int32_t command) {
    TLeagueDataExpanded* open = openLeague().league.get();
    if (!open)
        return;
    std::string leagueFile;
    open->GetDataFileName(leagueFile);
    // The help file getter is optional; without it the context carries an empty path.
    const TLeagueDialogContext context{
        services_.language, *open,
        leagueFile,         globalBlazons(),
        services_.resource, services_.helpFile ? services_.helpFile() : QString()};
    QWidget* parent = &services_.mainWindow;
    switch (command) {
    case liveGamesCommand:
        // LeagueEdited runs only when the live editor reports that it saved.
        if (FollowLiveGames(context))
            LeagueEdited();
        break;
    case excludedTeamsCommand:
        // Excluding teams changes the teams the menus list, so the menus are rebuilt before the
        // views are refreshed.
        TExpulsions(parent, context).exec();
        if (TMainMenuMgr* menus = services_.menus) {
            menus->RemoveTeamMenus();
            menus->BuildTeamMenus();
        }
        RefreshLeagueViews();
        break;
    case generalForfeitsCommand:
        TForfaitsGeneraux(parent, context).exec();
        RefreshLeagueViews();
        break;
    case penaltyPointsCommand:
        TPointsPenaliteBonus(parent, context).exec();
        RefreshLeagueViews();
        break;
    case gameDateCommand: {
        TJourneeDateRencontre dialog(parent, context);
        dialog.exec();
        // A day of 0 means no matchday was picked; any other value opens that matchday's
        // consultation.
        if (dialog.ResultDay() != 0)
            OpenConsultation(dialog.ResultDay());
        break;
    }
    case findPlayerCommand:
        FindPlayer(context);
        break;
    case swapGameCommand:
        TInverserRencontre(parent, context).exec();
        RefreshLeagueViews();
        break;
    default:
        break;
    }
}

// Returns false when the pick is cancelled, and otherwise whether the editor saved. Games are
// numbered from 1 to GetNumberGames, and each one is marked as followed exactly when it was chosen
// in the picker.
bool TCommandDispatcher::FollowLiveGames(const TLeagueDialogContext& context) {
    TChoixMatchsDirect choice(&services_.mainWindow, context);
    choice.FillGames();
    if (choice.exec() != ModalResult::OK)
        return false;
    TEditionDirecte editing(&services_.mainWindow, context);
    for (int game = 1; game <= context.league.GetNumberGames(); ++game)
        editing.SetGameFollowed(game, choice.IsGameChosen(game));
    editing.exec();
    return editing.Saved();
}

void TCommandDispatcher::FindPlayer(const TLeagueDialogContext& context) {
    TFormFindPlayer::TResult chosen;
    TFormFindPlayer dialog(&services_.mainWindow, context);
    dialog.FillPlayerNames(&services_.mainWindow);
    // The dialog is handed chosen through SetResult, and chosen lives beyond exec so the answer
    // can be read below.
    dialog.SetResult(&chosen);
    if (dialog.exec() != ModalResult::OK)
        return;
    // TeamNamed gives 0 when the name matches no team, and then no window opens.
    const int team = TeamNamed(context.league, chosen.team);
    if (team == 0)
        return;
    // The player window receives 1, the team's index and the player's index within that team.
    OpenWindow(
        playerWindow,
        {1, team, context.league.FindPlayerIndex(chosen.player, static_cast<std::uint8_t>(team))});
}
