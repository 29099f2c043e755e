#pragma once

#include <QString>
#include <QStringList>

// The lines of a text file's content (CR LF, CR or LF breaks); a break at the
// end closes the last line and does not start another.
QStringList splitLines(const QString& content);
