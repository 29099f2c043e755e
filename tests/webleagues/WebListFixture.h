#pragma once

#include <QByteArray>
#include <QList>
#include <string>

// League list files as the server writes them: fixed-width league lines
// under the widths of [Data].
namespace weblist {

struct Line {
    std::string yearBegin, yearEnd, country, league, date, userName, filePart;
};

// Widths: years 4, country 12, league 20, date 14, user name 16.
QByteArray leagueLine(const Line& line);
QByteArray defaultData();
// A whole list: [Various] with the count (none when empty), [Folder],
// [Data] and the lines under keys 1, 2, ...
QByteArray listFile(const QList<QByteArray>& lines, const QByteArray& numberLeagues = "auto",
                    const QByteArray& data = defaultData());

} // namespace weblist
