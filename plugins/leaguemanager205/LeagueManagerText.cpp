/*
 * Reads and writes the text of League Manager files. TTextReader splits the bytes into lines,
 * drops each line's CR and hands the lines out in order; reading past the end gives empty lines
 * and marks an overrun. Text and NumberRead are built on Line. Dates are written as "05 Mar 02"
 * and read back in that form or in two all-digit forms.
 */
#include "LeagueManagerText.h"

#include <QDate>
#include <QStringList>

#include <algorithm>
#include <array>

namespace leaguemanager205 {

namespace {

constexpr std::size_t textLimit = 255;
constexpr std::array<const char*, 12> months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The empty quoted text is an empty text too.
std::string unquoted(const std::string& line) {
    // A line of three or more characters loses its first and last character, whether or not they
    // are quotation marks.
    return line.size() >= 3 ? line.substr(1, line.size() - 2) : WithoutQuotationMarks(line);
}

// A number of a date, of digits alone as the format writes it: a blank
// where a digit belongs ("2  Jan 02", one bit of a "0") makes it none.
bool number(const QByteArray& text, int& value) {
    if (text.isEmpty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    value = text.toInt();
    return true;
}

} // namespace

std::string WithoutQuotationMarks(const std::string& text) {
    const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    return quoted ? text.substr(1, text.size() - 2) : text;
}

TTextReader::TTextReader(const QByteArray& bytes) {
    QList<QByteArray> lines = bytes.split('\n');
    // The split leaves an empty piece after the last line end.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray& line : lines) {
        // Lines ended by LF alone are read the same way.
        if (line.endsWith('\r'))
            line.chop(1);
        lines_.push_back(line);
    }
}

// Replaces line `line` with its two parts, so the following reads see them as separate lines.
void TTextReader::PartJoinedLine(std::size_t line) {
    std::array<QByteArray, 2> parts = JoinedLines(lines_[line]);
    lines_[line] = std::move(parts[0]);
    lines_.insert(lines_.begin() + std::ptrdiff_t(line) + 1, std::move(parts[1]));
}

std::array<QByteArray, 2> JoinedLines(const QByteArray& line) {
    // Splits at the first CR and drops the byte after it too, so "a\r\nb" gives "a" and "b".
    const qsizetype end = line.indexOf('\r');
    return {line.first(end), line.mid(end + 2)};
}

std::string TTextReader::Line() {
    if (!AtEnd())
        return lines_[next_++].toStdString();
    // A caller can read a whole record and then check the overrun once, without checking every
    // read.
    overran_ = true;
    return std::string();
}

std::string TTextReader::Text() {
    // A quoted text of 300 characters keeps only its first 255.
    return unquoted(Line()).substr(0, textLimit);
}

std::optional<long long> TTextReader::NumberRead() {
    bool ok = false;
    // Blanks around the digits are trimmed, so " 12 " gives 12, while an empty line gives none.
    const long long value = QByteArray::fromStdString(Line()).trimmed().toLongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

void TTextReader::Skip(int lines) {
    for (int i = 0; i < lines; ++i)
        Line();
}

std::string FormatLeagueManagerDate(int day, int month, int year) {
    // A date of none is written as the empty quoted text. Example: 5, 3, 2002 gives "05 Mar 02".
    if (day == 0 || month < 1 || month > 12)
        return "\"\"";
    char text[16];
    std::snprintf(text, sizeof text, "\"%02d %s %02d\"", day, months[std::size_t(month - 1)],
                  year % 100);
    return text;
}

std::optional<TLeagueManagerDate> ReadLeagueManagerDate(const std::string& stored, int firstYear) {
    const QByteArray text = QByteArray::fromStdString(unquoted(stored));
    int day = 0, month = 0, year = 0;
    const auto calendarDay = [&](int yearRead) -> std::optional<TLeagueManagerDate> {
        // QDate rejects impossible days such as 31 Feb, so such a date gives none.
        if (!QDate(yearRead, month, day).isValid())
            return std::nullopt;
        return TLeagueManagerDate{day, month, yearRead};
    };
    // The separators of the all-digit forms are not checked. A two-digit year in the 8-character
    // form is taken as 19xx.
    if (text.size() == 10 && number(text.mid(0, 2), day) && number(text.mid(3, 2), month) &&
        number(text.mid(6, 4), year))
        return calendarDay(year);
    if (text.size() == 8 && number(text.mid(0, 2), day) && number(text.mid(3, 2), month) &&
        number(text.mid(6, 2), year))
        return calendarDay(1900 + year);
    const qsizetype space = text.indexOf(' ', 3);
    if (text.size() < 4 || space < 0 || !number(text.left(2), day))
        return std::nullopt;
    // The month name runs from position 3 to the first space after it and is compared ignoring
    // case.
    const QByteArray name = text.mid(3, space - 3).toUpper();
    const QByteArray yearText = text.mid(space + 1);
    month = 0;
    for (std::size_t i = 0; i < months.size(); ++i)
        if (name == QByteArray(months[i]).toUpper())
            month = int(i) + 1;
    if (name == "FEV")
        month = 2;
    // A year of two digits, or of the century's too.
    if (month == 0 || yearText.size() < 2 || !number(yearText, year))
        return std::nullopt;
    if (yearText.size() == 2)
        year += firstYear / 100 * 100;
    return calendarDay(year);
}

TLeagueManagerDate ParseLeagueManagerDate(const std::string& stored, int firstYear) {
    return ReadLeagueManagerDate(stored, firstYear).value_or(TLeagueManagerDate());
}

} // namespace leaguemanager205
