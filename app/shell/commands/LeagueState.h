#pragma once

#include <cstdint>

class TGestLeague;
class TLeagueDataExpanded;

// The facts of the catalogue and of the open league that decide which
// commands are offered and what the status bar shows, read at one moment.
struct TLeagueState {
    bool catalogue = false; // the catalogue lists at least one league
    TLeagueDataExpanded* league = nullptr;
    int days = 0;                  // matchdays of the season
    int lastDay = 0;               // last matchday played
    int calendarDays = 0;          // matchdays whose calendar is complete
    int publishedCalendarDays = 0; // the program-wide copy of that count
    int calendarDaysAtOpen = 0;    // that copy when the league was opened
    int teams = 0;
    bool readOnly = false; // the current catalogue entry's file

    static TLeagueState Read(const TGestLeague* catalogue);
    // The open league has data of that kind; false without a league.
    bool Has(std::int16_t kind) const;
};
