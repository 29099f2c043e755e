#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>

// The three fixed-size records of a $occer$oft season: one per file,
// little-endian, texts as a length byte and 8-bit characters.
namespace soccersoft {

// The league record (".chp").
namespace league {
constexpr qsizetype Size = 2892;
constexpr qsizetype Country = 0, CountryLength = 15;
constexpr qsizetype League = 16, LeagueLength = 5;
constexpr qsizetype FirstYear = 22, FirstYearLength = 5;
constexpr qsizetype TeamNames = 28; // entries 0..25
constexpr qsizetype Teams = 704, Days = 705, Games = 706;
constexpr qsizetype Points = 709;       // home/away loss, draw, win
constexpr qsizetype SecondPoints = 715; // the same order
constexpr qsizetype LovedTeam = 721;
// From here: first-league flag, European zones, promoted and relegated
// teams, then the counts of the three European zones.
constexpr qsizetype FirstLeague = 1272, EuropeanCounts = 1276;
constexpr qsizetype Colours = 1279, Options = 1311;
// The four lists of 25 entries whose first entry is "0".
constexpr qsizetype Lists[] = {747, 1317, 1842, 2367};
constexpr qsizetype ListEntryLength = 20;
} // namespace league

// The calendar record (".dat"): per array, matchday 1..46 and game 1..12.
namespace calendar {
constexpr qsizetype Size = 57410;
constexpr int MaximumDays = 46, MaximumGames = 12;
constexpr qsizetype HomeNames = 0, AwayNames = 14352, HomeGoals = 28704, AwayGoals = 43056;
constexpr qsizetype Constants = 57408;
} // namespace calendar

// The statistics record (".sta"): per-team arrays of teams 1..24.
namespace statistics {
constexpr qsizetype Size = 1322;
constexpr int MaximumTeams = 24;
constexpr qsizetype TeamNames = 0;
constexpr qsizetype HomeWins = 624, HomeLosses = 648, HomeDraws = 672;
constexpr qsizetype AwayWins = 696, AwayLosses = 720, AwayDraws = 744;
constexpr qsizetype Wins = 768, Losses = 792, Draws = 816;
constexpr qsizetype FirstPoints = 840, SecondPoints = 888, PenaltyPoints = 936;
constexpr qsizetype PenaltyPointsAgain = 1032; // 984: zeros
constexpr qsizetype Played = 1080;
constexpr qsizetype ScoredHome = 1104, ScoredAway = 1128, Scored = 1152;
constexpr qsizetype ConcededHome = 1176, ConcededAway = 1200, Conceded = 1224;
constexpr qsizetype DifferenceHome = 1248, DifferenceAway = 1272, Difference = 1296;
constexpr qsizetype Constant = 1320, LastDay = 1321;
} // namespace statistics

// Team names are 25 characters in every record.
constexpr qsizetype NameLength = 25;

// A text of up to `length` characters kept whole, trailing blanks included;
// a longer one keeps its first `length` characters without trailing blanks.
QByteArray Cut(const QByteArray& text, qsizetype length);

// The text field of `length` characters at `offset`: nothing when its
// length byte says more.
std::optional<QByteArray> ReadText(const QByteArray& record, qsizetype offset, qsizetype length);
// Writes a text already cut to the field's length.
void WriteText(QByteArray& record, qsizetype offset, const QByteArray& text);

// Entry `index` of an array of 26-byte names (25 characters) at `offset`.
qsizetype NameEntry(qsizetype offset, int index);
// Entry (day, game) of a calendar array.
qsizetype GameEntry(qsizetype array, int day, int game);

std::int16_t ReadInt16(const QByteArray& record, qsizetype offset);
void WriteInt16(QByteArray& record, qsizetype offset, std::int16_t value);
void WriteDword(QByteArray& record, qsizetype offset, std::uint32_t value);

} // namespace soccersoft
