#pragma once

#include <QString>
#include <QStringList>

class TLangMgr;

// The lines of the 8-bit text file the yes/no box shows, decoded as the
// language library's texts; none when the file cannot be read. A file larger
// than richEditFileLimit is refused unread and gives one line instead: the
// refusal naming the file and the limit.
QStringList readRichEditFile(const TLangMgr& langMgr, const QString& path);

// The box asks a question of a few paragraphs: a file stating more than a
// megabyte (hundreds of pages) is no such question, and laying it out would
// hold the program for minutes.
inline constexpr qint64 richEditFileLimit = 1024 * 1024;
