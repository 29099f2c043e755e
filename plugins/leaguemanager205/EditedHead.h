#pragma once

#include <QByteArray>

#include <optional>
#include <utility>
#include <vector>

namespace leaguemanager205 {

// Why the head of a league file (its lines before the first matchday's date
// line) cannot be read: between its lines `first` and `last` (from 1) it
// holds a line too many, a line too few, or a line of either, and which
// line it is cannot be told, so that no value there is known to stand in
// its place.
struct THeadLineCount {
    enum class Kind { tooMany, tooFew, either };
    Kind kind;
    int first;
    int last;
};

// The first two of lines [first, end) that name one team file between
// quotation marks (from 0); nothing where each names a file of its own. No
// sound file names a file twice: a file holds one team.
std::optional<std::pair<std::size_t, std::size_t>>
FileNamedTwice(const std::vector<QByteArray>& lines, std::size_t first, std::size_t end);

// The head of a league file whose lines do not stand where its count of
// teams puts them, read again as one whole-line edit made it (a line
// written twice, lost, or joined to the next, or the count of teams changed
// or unread): each such reading whose head holds its values in their
// places (the team files' names between quotation marks, each once, the
// numbers, the games a matchday half the teams) and whose matchday blocks read soundly
// to the end. Where all of them read the league alike, its lines so read
// (a value they do not give an empty line, the count of teams the one
// their layout gives, the title the one text between quotation marks they
// give, else an empty line); where they differ, or none reads it and its
// lines name a team file twice (two edits at least, one of them among the
// lines from there to the end of the head), why the head cannot be read.
struct THeadReadAgain {
    std::optional<std::vector<QByteArray>> lines;
    std::optional<THeadLineCount> unreadable;
};
THeadReadAgain ReadEditedHead(const std::vector<QByteArray>& lines);

} // namespace leaguemanager205
