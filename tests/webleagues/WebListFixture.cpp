/*
 * Builds league list files as the tests need them: fields padded to fixed widths into a league
 * line, the default [Data] widths, and a whole file with the sections [Various], [Folder], [Data]
 * and [Leagues], keys numbered from 1.
 */
#include "WebListFixture.h"

namespace weblist {

namespace {

// Cut to `width` bytes, then padded with spaces: "Espana" at width 12 gives "Espana" and 6 spaces;
// a 25-byte name at width 20 keeps its first 20 bytes.
QByteArray padded(const std::string& text, int width) {
    QByteArray field = QByteArray::fromStdString(text).left(width);
    return field + QByteArray(width - field.size(), ' ');
}

} // namespace

QByteArray defaultData() {
    return "YearBegin=4\r\nYearEnd=4\r\nCountry=12\r\nLeague=20\r\nDate=14\r\nUserName=16\r\n";
}

// 4+4+12+20+14+16 = 70 fixed bytes, then the file part unpadded.
QByteArray leagueLine(const Line& line) {
    return padded(line.yearBegin, 4) + padded(line.yearEnd, 4) + padded(line.country, 12) +
           padded(line.league, 20) + padded(line.date, 14) + padded(line.userName, 16) +
           QByteArray::fromStdString(line.filePart);
}

// "auto" writes the count of `lines`, any other non-empty value is written as its own line as it
// stands, and an empty value writes no count line.
QByteArray listFile(const QList<QByteArray>& lines, const QByteArray& numberLeagues,
                    const QByteArray& data) {
    QByteArray file = "; league list\r\n[Various]\r\nDateGeneration=03/10/2005 12:34:56\r\n";
    if (numberLeagues == "auto")
        file += "NumberLeagues=" + QByteArray::number(lines.size()) + "\r\n";
    else if (!numberLeagues.isEmpty())
        file += numberLeagues + "\r\n";
    // `data` is appended as it is; it must end in CRLF for [Leagues] to start on its own line.
    file += "\r\n[Folder]\r\nServer=http://server/\r\nLeague=leagues/\r\n[Data]\r\n" + data;
    file += "[Leagues]\r\n";
    for (int i = 0; i < lines.size(); ++i)
        file += QByteArray::number(i + 1) + '=' + lines[i] + "\r\n";
    return file;
}

} // namespace weblist
