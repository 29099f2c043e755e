#pragma once

#include <QStringList>

#include <cstdint>
#include <memory>

class TGestLeague;
class TLeagueDataExpanded;
class TPrmSoftwareBase;

// The league the program has open, for the whole run: replaced at each
// league switch.
struct TOpenLeague {
    std::unique_ptr<TLeagueDataExpanded> league;
    // The last played matchday, as current and as known.
    int lastDay = 0;
    int knownLastDay = 0;
    // The calendar matchday count taken when the league was opened.
    std::uint8_t calendarDays = 0;
};
TOpenLeague& openLeague();

// Makes current in the catalogue the league a command-line file names, else
// the last league of the data type; true when a command-line file matched.
bool ChooseStartLeague(TGestLeague& catalogue, const TPrmSoftwareBase& settings,
                       const QStringList& arguments);
// Opens the catalogue's current entry as the program's league; nothing on an
// empty catalogue.
void OpenCurrentLeague(const TGestLeague& catalogue, const TPrmSoftwareBase& settings);
void TraceStartFolders(const TPrmSoftwareBase& settings);
