#pragma once

#include <optional>
#include <QByteArray>

#include <array>
#include <QString>
#include <string>
#include <utility>
#include <vector>

namespace leaguemanager205 {

// The lines of a League Manager 2.05 file: 8-bit texts, one value a line,
// texts between quotation marks, lines ended by CR LF.
class TTextWriter {
public:
    void Text(const std::string& text) { Line('"' + text + '"'); }
    void Number(int value) { Line(std::to_string(value)); }
    void Line(const std::string& line) { bytes_ += QByteArray::fromStdString(line) + "\r\n"; }
    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

class TTextReader {
public:
    explicit TTextReader(const QByteArray& bytes);
    explicit TTextReader(std::vector<QByteArray> lines) : lines_(std::move(lines)) {}
    bool AtEnd() const { return next_ >= lines_.size(); }
    // The lines, CR LF taken off, and the index of the next one to read.
    const std::vector<QByteArray>& Lines() const { return lines_; }
    std::size_t Position() const { return next_; }
    // Whether a line was asked for beyond the end: the file ended before what
    // its counts announce.
    bool Overran() const { return overran_; }
    // The next line as stored; empty at the end.
    std::string Line();
    // A quoted text without its marks (a line of fewer than 3 characters is
    // taken as it is), at most 255 characters.
    std::string Text();
    // A number line; 0 when it is no number.
    long long Number() { return NumberRead().value_or(0); }
    // A number line; nothing when it is no number.
    std::optional<long long> NumberRead();
    void Skip(int lines);
    // Goes on reading at line `line`.
    void Seek(std::size_t line) { next_ = line; }
    // Line `line`, which a damaged line end joined to the next, parted again
    // into the two (see JoinedLines).
    void PartJoinedLine(std::size_t line);

private:
    std::vector<QByteArray> lines_;
    std::size_t next_ = 0;
    bool overran_ = false;
};

// Whether a line is a text between quotation marks, as a date line is.
inline bool QuotedLine(const QByteArray& line) {
    return line.size() >= 2 && line.startsWith('"') && line.endsWith('"');
}

// The two lines a damaged line end joined: the text before its carriage
// return, and the one after the damaged line feed that follows it.
std::array<QByteArray, 2> JoinedLines(const QByteArray& line);

// A text less the quotation marks around it; one not between quotation
// marks as it is.
std::string WithoutQuotationMarks(const std::string& text);

// 07 Jan 73 between quotation marks; the empty quoted text for day or month 0.
std::string FormatLeagueManagerDate(int day, int month, int year);

struct TLeagueManagerDate {
    int day = 7;
    int month = 1;
    int year = 1973;
    bool operator==(const TLeagueManagerDate&) const = default;
};
// A date line as stored (quotation marks included): "dd/mm/yyyy" (any
// separators), "dd.mm.yy" (1900s), or "dd Mon yy" (the century of the first
// season year) / "dd Mon yyyy", each number of digits alone; nothing for
// another form, or one that reads as no day of the calendar.
std::optional<TLeagueManagerDate> ReadLeagueManagerDate(const std::string& text, int firstYear);
// The same, 7 January 1973 when none reads.
TLeagueManagerDate ParseLeagueManagerDate(const std::string& text, int firstYear);

} // namespace leaguemanager205
