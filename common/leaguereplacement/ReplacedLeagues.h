#pragma once

#include <QString>

class QDateTime;

// The league files that an install, a download or an import replaces are
// kept first, so that none of them loses a league.
namespace leaguereplacement {

// No league file comes near 64 MB.
inline constexpr qint64 leagueFileLimit = 64 * 1024 * 1024;

// The folder of the replaced league files, inside the data folder.
QString ReplacedFolder(const QString& dataFolder);

// Why a league file was not installed.
enum class Refusal {
    none,
    notRegular, // the file to install or the one it replaces is a device, FIFO, socket or folder
    readOnly,   // the file it replaces is write-protected
    noSpace,    // the data folder's disk cannot hold the new file and the copy kept
    diskFull,   // the disk filled up as they were written all the same
    failed,     // unread, or not kept or written
};

struct Installation {
    Refusal refusal = Refusal::none;
    QString file; // the file the refusal names
    QString kept; // the copy of the file replaced; empty when none was there
};

// Copies `source` into the data folder as `fileName`, dated `date`, after
// keeping the file it replaces (unless the newest copy kept of that file
// holds the same bytes). Only regular files are read; what the replacement
// needs is checked before a copy is kept, and a copy kept for a replacement
// that failed is removed, so that a refusal leaves the data folder as it was.
Installation InstallFile(const QString& source, const QString& dataFolder, const QString& fileName,
                         const QDateTime& date);

} // namespace leaguereplacement
