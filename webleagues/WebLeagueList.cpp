/*
 * Reads the server's league list. The file is split into lines and gathered into header/key/value
 * entries. The Data section then gives the column widths, and the Various section the generation
 * date and league count. Each Leagues line is cut into fixed-width columns to build a league info,
 * from the highest key down. The progress bar is stepped and events are processed on every line,
 * and the shared cancel flag ends the read as failed.
 */
#include "WebLeagueList.h"

#include "CfgUpdate.h"
#include "LeaguesLibrary.h"
#include "RegularFile.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <QCoreApplication>
#include <QProgressBar>
#include <vector>

namespace {

// No column of a league line is wider; a larger width is a damaged list.
constexpr int maximumWidth = 1024;
constexpr int generationDateLength = 19;

struct Entry {
    QByteArray header;
    QByteArray key;
    QByteArray value;
};

// The entries of the file: the header they stand under, key and value.
class Entries {
public:
    // Lines reach here only when they hold '=', so "3=abc=d" gives the key "3" and the value
    // "abc=d".
    void add(const QByteArray& header, const QByteArray& line) {
        const qsizetype equals = line.indexOf('=');
        entries_.push_back({header, line.left(equals), line.mid(equals + 1)});
    }
    qsizetype size() const { return qsizetype(entries_.size()); }
    // The first match wins, so a duplicate key keeps its first value. A missing key gives an empty
    // array, just as an empty value does.
    QByteArray value(const char* section, const QByteArray& key) const {
        const QByteArray header = QByteArray("[") + section + ']';
        for (const Entry& entry : entries_)
            if (entry.header == header && entry.key == key)
                return entry.value;
        return {};
    }
    qsizetype count(const char* section) const {
        const QByteArray header = QByteArray("[") + section + ']';
        return std::count_if(entries_.begin(), entries_.end(),
                             [&header](const Entry& entry) { return entry.header == header; });
    }

private:
    std::vector<Entry> entries_;
};

void step(QProgressBar* progressBar, int position) {
    if (progressBar)
        progressBar->setValue(position);
    // Processing events lets the bar repaint and a cancel be requested while the file is read.
    QCoreApplication::processEvents();
}

bool cancelled() {
    return leaguesLibrary().cancelRequested;
}

// A decimal number as the whole text; nothing for any other text.
std::optional<long long> number(const QByteArray& text) {
    bool ok = false;
    // After trimming, only an optional sign and digits parse, so " 12 " gives 12 while "1a" or an
    // empty text gives nothing.
    const long long value = text.trimmed().toLongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

std::string trimmedRight(const QByteArray& text) {
    qsizetype end = text.size();
    // Only trailing spaces are removed, so a column's leading spaces stay.
    while (end > 0 && text[end - 1] == ' ')
        --end;
    return text.left(end).toStdString();
}

QDateTime generationDateOf(const QByteArray& text) {
    if (text.size() != generationDateLength)
        return {};
    const auto part = [&text](int from, int length) { return number(text.mid(from, length)); };
    // The 19 characters are read as day, month, year, hour, minute and second at fixed offsets,
    // with the separators at 2, 5, 10, 13 and 16 left unchecked. An impossible date or time gives
    // an empty QDateTime.
    const auto day = part(0, 2), month = part(3, 2), year = part(6, 4);
    const auto hour = part(11, 2), minute = part(14, 2), second = part(17, 2);
    if (!day || !month || !year || !hour || !minute || !second)
        return {};
    const QDateTime date{QDate(int(*year), int(*month), int(*day)),
                         QTime(int(*hour), int(*minute), int(*second))};
    return date.isValid() ? date : QDateTime();
}

struct Widths {
    int yearBegin, yearEnd, country, league, date, userName;
    int sum() const { return yearBegin + yearEnd + country + league + date; }
};

} // namespace

TWebListRead ReadWebLeagueList(QProgressBar* progressBar, TLeagueInfoList& list,
                               const QString& fileName, QDateTime& generationDate) {
    generationDate = QDateTime();
    const std::optional<QByteArray> bytes = platform::readRegularFile(fileName);
    if (!bytes)
        return TWebListRead::failed;
    QList<QByteArray> lines = bytes->split('\n');
    // A final newline leaves an empty last piece, which is dropped so it is not taken for a line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (lines.isEmpty())
        return TWebListRead::failed;

    Entries entries;
    QByteArray header;
    if (progressBar)
        progressBar->setRange(0, int(std::min<qsizetype>(lines.size(), INT_MAX)));
    for (qsizetype i = 0; i < lines.size() && !cancelled(); ++i) {
        QByteArray line = lines[i];
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.startsWith('['))
            header = line;
        else if (!line.startsWith(';') && line.contains('='))
            entries.add(header, line);
        step(progressBar, int(std::min<qsizetype>(i + 1, INT_MAX)));
    }
    generationDate = generationDateOf(entries.value("Various", "DateGeneration"));

    const auto width = [&entries](const char* key) -> long long {
        return number(entries.value("Data", key)).value_or(0);
    };
    const long long rawWidths[] = {width("YearBegin"), width("YearEnd"), width("Country"),
                                   width("League"),    width("Date"),    width("UserName")};
    for (long long value : rawWidths)
        if (value < 0 || value > maximumWidth)
            return TWebListRead::damaged;
    const Widths widths{int(rawWidths[0]), int(rawWidths[1]), int(rawWidths[2]),
                        int(rawWidths[3]), int(rawWidths[4]), int(rawWidths[5])};
    // A missing width reads as 0. Date and user name may be 0, but the four other columns may not.
    if (widths.yearBegin == 0 || widths.yearEnd == 0 || widths.country == 0 || widths.league == 0)
        return TWebListRead::failed;

    long long count = 0;
    const QByteArray declared = entries.value("Various", "NumberLeagues");
    if (!declared.isEmpty()) {
        count = number(declared).value_or(0);
        // More leagues than the file has lines for cannot be read.
        if (count > entries.count("Leagues"))
            return TWebListRead::damaged;
    } else {
        // Without a declared count, keys 1, 2, 3 and so on are counted up to the first missing or
        // empty one, so keys 1, 2 and 4 give 2.
        while (!entries.value("Leagues", QByteArray::number(count + 1)).isEmpty())
            ++count;
    }
    if (count <= 0 || cancelled())
        return TWebListRead::failed;

    if (progressBar)
        progressBar->setRange(0, int(count));
    const int sum = widths.sum();
    for (long long k = count; k >= 1 && !cancelled(); --k) {
        const QByteArray line = entries.value("Leagues", QByteArray::number(k));
        step(progressBar, int(count - k + 1));
        // Lines shorter than the five summed columns are skipped without failing the read.
        if (line.size() < sum)
            continue;
        int at = 0;
        const auto cut = [&line, &at](int length) {
            const QByteArray part = line.mid(at, length);
            at += length;
            return part;
        };
        const auto yearBegin = number(cut(widths.yearBegin));
        const auto yearEnd = number(cut(widths.yearEnd));
        const std::string country = trimmedRight(cut(widths.country));
        const std::string league = trimmedRight(cut(widths.league));
        QDateTime date = TCfgUpdate::DecodeStamp(QString::fromLatin1(cut(widths.date)));
        // The user name may be cut short by the end of the line, but at still advances by its full
        // width, so a file part exists only when the line runs past it.
        const std::string userName =
            line.size() > at ? trimmedRight(line.mid(at, widths.userName)) : std::string();
        at += widths.userName;
        const QByteArray filePart = line.size() > at ? line.mid(at) : QByteArray();
        if (!yearBegin || !yearEnd || *yearBegin < 0 || *yearBegin > 0xFFFF || *yearEnd < 0 ||
            *yearEnd > 0xFFFF)
            continue;
        if (!date.isValid())
            date = QDateTime::currentDateTime();
        const QByteArray pathName =
            filePart.isEmpty()
                ? QByteArray()
                : entries.value("Folder", "Server") + entries.value("Folder", "League") + filePart;
        // The stored name is the file part up to its first dot, so "abc.zip" gives "abc". The path
        // joins the server folder, the league folder and the file part.
        const qsizetype dot = filePart.indexOf('.');
        list.push_back(CreateLeagueInfo(
            std::uint16_t(*yearBegin), std::uint16_t(*yearEnd), country, league, date, userName,
            pathName.toStdString(), (dot < 0 ? filePart : filePart.left(dot)).toStdString(), -1));
    }
    return cancelled() ? TWebListRead::failed : TWebListRead::read;
}
