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

// What the command line chose: whether one of its files is the league made
// current, and the files it named that are no readable league of the data
// folder, as given.
struct TStartLeagueChoice {
    bool fromCommandLine = false;
    QStringList unreadable;
    // The last league's file, remembered for the data type, where the
    // catalogue no longer holds it and another entry was made current.
    QString rememberedGone;
};

// Makes current in the catalogue the league a command-line file names, else
// the last league of the data type: its file where the catalogue still holds
// it, else the entry of its years, country and name (the file then told as
// gone). A file matches an entry by its whole
// path: the data folder's file of the entry's name (a bare name that is not
// in the working folder is looked for there). Arguments starting with '-'
// are options, not files.
TStartLeagueChoice ChooseStartLeague(TGestLeague& catalogue, const TPrmSoftwareBase& settings,
                                     const QStringList& arguments);
// Opens the catalogue's current entry as the program's league; nothing on an
// empty catalogue.
void OpenCurrentLeague(const TGestLeague& catalogue, const TPrmSoftwareBase& settings);
void TraceStartFolders(const TPrmSoftwareBase& settings);
