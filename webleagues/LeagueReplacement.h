#pragma once

#include <QString>

class QDateTime;

struct TRecordLeagueInfo;

// What installing or downloading a league does to the data folder's league
// file of the same name, and the copy of it kept before it is replaced, so
// that no install loses a league.
namespace leaguereplacement {

enum class Kind {
    none,  // no league of that name on this computer
    same,  // the same league, not newer here
    older, // the same league, newer here than the one to install
    other, // another league: other title, country or years
};

Kind Classify(const TRecordLeagueInfo* local, const TRecordLeagueInfo& incoming);

// The folder of the replaced league files, inside the data folder.
QString ReplacedFolder(const QString& dataFolder);

// Copies `source` into the data folder as `fileName`, dated `date`, after
// keeping the file it replaces; false, and the data folder's file as it was,
// when either fails.
bool InstallFile(const QString& source, const QString& dataFolder, const QString& fileName,
                 const QDateTime& date);

} // namespace leaguereplacement
