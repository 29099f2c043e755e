/*
 * Builds and refreshes the main menu's team items and form submenus from the open league.
 * BuildTeamMenus adds a team item for each position and a form item for each team that still
 * offers a form sheet, and records the count in teamItemCount_. RemoveTeamMenus deletes items by
 * that count, and UpdateTeamItemHints rewrites their hints in the current language.
 * UpdateFormMenus rebuilds the form games submenu from the next matchday's calendar and enables
 * the form commands by how far the league has been played. Each method returns early when no
 * league is open.
 */
#include "MainMenuMgr.h"

#include "binding/GestLeague.h"
#include "binding/Language.h"
#include "binding/PrmSoftware.h"
#include "MenuContext.h"
#include "menus/HMIMainMenu.h"
#include "PreviousSeasons.h"
#include "shell/StartLeague.h"
#include "shell/TextFormat.h"
#include "windows/table/LeagueDataExpanded.h"

#include "AsTyped.h"

namespace {

// Item ids are these bases plus an offset: the team item at position i is 349 + i, and the form
// game item of game g is 6101 + g.
constexpr std::int32_t teamsItem = 302;
constexpr std::int32_t firstTeamItem = 349;
constexpr std::int32_t formTeamsItem = 6001;
constexpr std::int32_t formGamesItem = 6101;
constexpr std::int32_t otherGameItem = 6199;
constexpr std::int32_t formComparisonItem = 6200;
constexpr std::int32_t formPlayersItem = 6201;
constexpr int teamHintText = 307;
constexpr int formHintText = 1404;
constexpr int gameHintText = 1407;
constexpr int otherGameText = 1410;
constexpr int otherGameHintText = 1411;
// Kinds of league data (CheckData).
constexpr std::int16_t hasPlayerForm = 20;
constexpr std::int16_t hasPlayerMarks = 21;
// Team states of the withdrawal record.
constexpr std::uint8_t noState = 255;
constexpr std::uint8_t withdrawnNoScore = 253;

// A team that has left the league by that matchday, or that never plays,
// gets no form sheet.
bool offersForm(const TLeagueDataExpanded& league, std::uint8_t team, int matchday) {
    // Excluded teams and teams withdrawn without a score never get a form sheet.
    if (league.IsTeamExcluded(team) || league.IsTeamWithdrawnNoScore(team))
        return false;
    std::uint8_t state = 0;
    std::uint8_t ownScore = 0;
    std::uint8_t unused = 0;
    std::uint8_t from = 0;
    league.GetWithdrawal(team, state, ownScore, unused, from);
    // A team is out only when both its state and its own score are real values (neither 255 nor
    // 253) and it withdrew on or before the matchday. For example, a team with from 13 is out for
    // matchday 13 but not for 12. from is compared as a signed byte.
    const bool out = state != noState && state != withdrawnNoScore && ownScore != noState &&
                     ownScore != withdrawnNoScore && static_cast<std::int8_t>(from) <= matchday;
    return !out;
}

QString teamName(const TLeagueData& league, std::uint8_t team) {
    std::string name;
    league.GetTeamName(team, name);
    // Team names are stored in the ANSI code page and are converted for the Qt texts.
    return TLanguage::AnsiToWide(name);
}

} // namespace

void TMainMenuMgr::RemoveTeamMenus() {
    // Relies on the count of the last build, so it must run before BuildTeamMenus replaces
    // teamItemCount_.
    for (int i = teamItemCount_; i >= 1; --i) {
        context_.mainMenu.DeleteItem(firstTeamItem + i);
        context_.mainMenu.DeleteItem(formTeamsItem + i);
    }
    // With the count reset, a second call deletes nothing.
    teamItemCount_ = 0;
}

void TMainMenuMgr::BuildTeamMenus() {
    TLeagueDataExpanded* league = openLeague().league.get();
    if (!league)
        return;
    THMIMainMenu& menu = context_.mainMenu;
    const TLanguage& language = context_.language;
    // The count is set before the loop, so RemoveTeamMenus and UpdateTeamItemHints later cover
    // exactly these positions.
    teamItemCount_ = league->GetNumberTeams();
    // Form sheets are judged for the matchday after the last one played. With 12 played, a team
    // withdrawn from matchday 13 gets a team item but no form item.
    const int next = league->GetLastDay() + 1;
    for (int i = 1; i <= teamItemCount_; ++i) {
        const std::uint8_t team = league->GetTeamOrder(static_cast<std::uint8_t>(i));
        const QString name = teamName(*league, team);
        menu.AddTextItem(teamsItem, firstTeamItem + i, handlers_.teamClick, false,
                         formatWideText(language.GetString(teamHintText), {name}),
                         astyped::caption(name));
        menu.SetAged(firstTeamItem + i, false);
        if (!offersForm(*league, team, next))
            continue;
        menu.AddTextItem(formTeamsItem, formTeamsItem + i, handlers_.formClick, false,
                         formatWideText(language.GetString(formHintText), {name}),
                         astyped::caption(name));
        menu.SetAged(formTeamsItem + i, false);
    }
}

void TMainMenuMgr::UpdateTeamItemHints() {
    TLeagueDataExpanded* league = openLeague().league.get();
    if (!league)
        return;
    const TLanguage& language = context_.language;
    for (int i = 1; i <= teamItemCount_; ++i) {
        // Only the hints change; names are looked up in the same team order as in BuildTeamMenus.
        // Both hints are set at every position, including form items that were never added.
        const QString name = teamName(*league, league->GetTeamOrder(static_cast<std::uint8_t>(i)));
        context_.mainMenu.SetHint(firstTeamItem + i,
                                  formatWideText(language.GetString(teamHintText), {name}));
        context_.mainMenu.SetHint(formTeamsItem + i,
                                  formatWideText(language.GetString(formHintText), {name}));
    }
}

void TMainMenuMgr::AddOtherGameItem() {
    const TLanguage& language = context_.language;
    context_.mainMenu.AddTextItem(formGamesItem, otherGameItem, handlers_.formGameClick, false,
                                  language.GetString(otherGameHintText),
                                  language.GetString(otherGameText));
}

void TMainMenuMgr::UpdateFormMenus() {
    TLeagueDataExpanded* league = openLeague().league.get();
    if (!league)
        return;
    THMIMainMenu& menu = context_.mainMenu;
    // C is the calendar's days, L the last day played and N the next matchday.
    const int C = league->GetCalendarDays();
    const int L = league->GetLastDay();
    const int N = L + 1;
    // The submenu is cleared each time, so games of an earlier matchday do not remain.
    menu.ClearSubMenu(formGamesItem, true, true);
    // This branch runs when a calendar exists and not all of it is played. For example, with C 34
    // and L 20, the games of matchday 21 are listed.
    if (C > 0 && L != C) {
        bool found = false;
        // Without a catalogue there are no earlier seasons to count.
        const int previous = context_.catalogue ? countPreviousSeasons(*context_.catalogue, *league,
                                                                       context_.settings, found)
                                                : 0;
        const bool forms = league->CheckData(hasPlayerForm);
        // The comparison needs either both form and marks data, or at least one earlier season,
        // and a next matchday within the calendar. The C >= N test fails where the last day lies
        // past the calendar.
        menu.SetEnabled(formComparisonItem,
                        ((forms && league->CheckData(hasPlayerMarks)) || previous > 0) && C >= N);
        menu.SetEnabled(formPlayersItem, forms && L > 0);
        menu.SetEnabled(formTeamsItem, L > 0);
        menu.SetEnabled(formGamesItem, league->GetNumberDays() > 0 && C >= N);
        const QString gameHint = context_.language.GetString(gameHintText);
        for (int game = 1; game <= league->GetNumberGames(); ++game) {
            std::uint8_t home = 0;
            std::uint8_t away = 0;
            league->GetCalendarMatch(static_cast<std::int16_t>(N), static_cast<std::int16_t>(game),
                                     home, away);
            // Empty calendar slots (team 0) and games where either side offers no form are
            // skipped, which leaves gaps in the item ids.
            if (home == 0 || away == 0 || !offersForm(*league, home, N) ||
                !offersForm(*league, away, N))
                continue;
            const QString homeName = teamName(*league, home);
            const QString awayName = teamName(*league, away);
            menu.AddTextItem(formGamesItem, formGamesItem + game, handlers_.formGameClick, false,
                             formatWideText(gameHint, {homeName, awayName}),
                             astyped::caption(homeName + QStringLiteral(" - ") + awayName));
            menu.SetAged(formGamesItem + game, false);
        }
        // The other-game item always closes the submenu after a separator, even when no game was
        // listed.
        menu.AddSeparator(formGamesItem);
        AddOtherGameItem();
        return;
    }
    // Reached with no calendar, or with the whole calendar played (L equals C). Only the
    // other-game item remains, and only when a calendar exists.
    if (C > 0)
        AddOtherGameItem();
    menu.SetEnabled(formGamesItem, C > 0);
    menu.SetEnabled(formTeamsItem, false);
    menu.SetEnabled(formComparisonItem, false);
    // The players' form stays available whenever days exist and at least one has been played.
    menu.SetEnabled(formPlayersItem, league->GetNumberDays() > 0 && L > 0);
}
