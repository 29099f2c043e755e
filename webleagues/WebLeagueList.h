#pragma once

#include "LeagueInfo.h"

#include <QDateTime>
#include <QString>

class QProgressBar;

// What reading the server's league list gave.
enum class TWebListRead {
    read,    // every league line was taken
    failed,  // no file, no line, a width or the leagues missing, or cancelled
    damaged, // widths or a league count the file cannot hold: refused whole
};

// Appends the leagues of a league list file (fixed-width league lines whose
// column widths the list gives) to `list`, last key first. The progress bar
// may be null.
TWebListRead ReadWebLeagueList(QProgressBar* progressBar, TLeagueInfoList& list,
                               const QString& fileName, QDateTime& generationDate);
