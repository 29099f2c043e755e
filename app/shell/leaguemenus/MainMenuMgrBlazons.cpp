/*
 * Checks for and loads the open league's team blazons for the main menu. CheckLeagueBlazons looks
 * for the league's blazon file beside its league file and, when it is missing, asks the web
 * library to fetch it. LoadTeamBlazonIcons turns each team's blazon into a menu picture for its
 * team item and lets the matching form item use the same picture. Both read the open league and
 * the catalogue's current file, and do nothing without them.
 */
#include "MainMenuMgr.h"

#include "binding/GestBlazons.h"
#include "binding/GestLeague.h"
#include "binding/LeagueBlazons.h"
#include "binding/PrmSoftware.h"
#include "binding/Web.h"
#include "MenuContext.h"
#include "menus/HMIMainMenu.h"
#include "shell/StartLeague.h"
#include "windows/table/LeagueDataExpanded.h"

#include "FileName.h"

#include <vector>

namespace {

// Team items are firstTeamItem plus the team's menu position (1 to the team count), so position 1
// is item 350; form team items count the same way from formTeamsItem.
constexpr std::int32_t firstTeamItem = 349;
constexpr std::int32_t formTeamsItem = 6001;
constexpr int dataFolder = 1;

// The full name of the catalogue's current league file.
std::string currentLeagueFile(const TGestLeague& catalogue, const TPrmSoftware& settings) {
    std::string fileName;
    catalogue.GetCurrentFileName(fileName);
    // The catalogue holds only the file name; the full path is the data folder (settings folder 1)
    // with that name appended.
    return platform::toFileName(settings.GetFolder(dataFolder)) + fileName;
}

} // namespace

bool TMainMenuMgr::CheckLeagueBlazons(bool downloadAllowed) {
    const TGestBlazons* blazons = globalBlazons();
    const TLeagueDataExpanded* league = openLeague().league.get();
    if (!blazons || !league || !context_.catalogue)
        return false;
    const TLeagueBlazonFile file(*blazons, *league,
                                 currentLeagueFile(*context_.catalogue, context_.settings));
    // An open blazon file counts as present, so no download is tried.
    if (file.IsOpen())
        return true;
    // A missing file answers false when downloads are not allowed or there is no web library;
    // otherwise the web library's check decides.
    return downloadAllowed && context_.web &&
           context_.web->CheckBlazonsLeague(file.firstYear, file.lastYear, file.country, file.name,
                                            file.FileName());
}

void TMainMenuMgr::LoadTeamBlazonIcons() {
    const TGestBlazons* blazons = globalBlazons();
    const TLeagueDataExpanded* league = openLeague().league.get();
    if (!league || !context_.catalogue)
        return;
    THMIMainMenu& menu = context_.mainMenu;
    const int teams = league->GetNumberTeams();
    const std::vector<TTeamBlazon> blazonsOfTeams =
        blazons ? LoadLeagueBlazons(*blazons, *league,
                                    currentLeagueFile(*context_.catalogue, context_.settings))
                : std::vector<TTeamBlazon>();
    for (int position = 1; position <= teams; ++position) {
        // Without blazons (no blazon library, or none loaded) every team item's picture is
        // cleared, and the loop still visits each position.
        if (blazonsOfTeams.empty()) {
            menu.ClearImage(firstTeamItem + position);
            continue;
        }
        // Menu positions follow the league's team order, but the blazon list is indexed by team
        // number: position 3 showing team 7 takes blazonsOfTeams[7]. A team number past the list's
        // end gets an empty blazon.
        const auto team =
            static_cast<std::size_t>(league->GetTeamOrder(static_cast<std::uint8_t>(position)));
        const TTeamBlazon blazon =
            team < blazonsOfTeams.size() ? blazonsOfTeams[team] : TTeamBlazon{};
        const int index =
            menu.SetItemBitmap(firstTeamItem + position,
                               MenuIcon(blazon.picture, blazon.transparent, menu.IconSize()));
        // Form items exist only for teams that BuildTeamMenus gave a form sheet, so the item is
        // looked up first; when present it reuses the team item's image index.
        if (menu.FindItem(formTeamsItem + position))
            menu.SetImageIndex(formTeamsItem + position, index);
    }
}
