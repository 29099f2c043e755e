/*
 * Fills a TLeagueState snapshot from the catalogue, the program-wide calendar count and the open
 * league.
 */
#include "LeagueState.h"

#include "binding/GestLeague.h"
#include "shell/StartLeague.h"
#include "windows/table/LeagueDataExpanded.h"

TLeagueState TLeagueState::Read(const TGestLeague* catalogue) {
    TLeagueState state;
    // A null catalogue counts as no catalogue and as not read-only.
    state.catalogue = catalogue && catalogue->GetLeagueCount() > 0;
    state.readOnly = catalogue && catalogue->IsCurrentReadOnly();
    state.publishedCalendarDays = TLeagueDataExpanded::PublishedCalendarDays();
    const TOpenLeague& open = openLeague();
    state.calendarDaysAtOpen = open.calendarDays;
    state.league = open.league.get();
    // Without an open league, every league count stays 0.
    if (state.league) {
        state.days = state.league->GetNumberDays();
        state.lastDay = state.league->GetLastDay();
        state.calendarDays = state.league->GetCalendarDays();
        state.teams = state.league->GetTeamsCount();
    }
    return state;
}

bool TLeagueState::Has(std::int16_t kind) const {
    return league && league->CheckData(kind);
}
