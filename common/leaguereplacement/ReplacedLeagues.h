#pragma once

#include <QString>

class QDateTime;

// The league files that an install, a download or an import replaces are
// kept first, so that none of them loses a league.
namespace leaguereplacement {

// The folder of the replaced league files, inside the data folder.
QString ReplacedFolder(const QString& dataFolder);

// Copies `source` into the data folder as `fileName`, dated `date` when it
// is valid, after keeping the file it replaces; false, and the data folder's
// file as it was, when either fails.
bool InstallFile(const QString& source, const QString& dataFolder, const QString& fileName,
                 const QDateTime& date);

} // namespace leaguereplacement
