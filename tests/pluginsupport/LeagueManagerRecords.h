#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace plugintest {

// A game record of a League Manager 2.05 league file: its first line (from
// 0), its number of lines, its matchday and game (from 1), and whether it
// is a played game's.
struct LeagueManagerRecord {
    qsizetype first;
    qsizetype lines;
    int matchday;
    int game;
    bool played;
};

// The game records of a sound league file, in file order; nothing past a
// record that does not read.
std::vector<LeagueManagerRecord> LeagueManagerRecords(const QByteArray& leagueFile);

// A game of a sound league file, and one of its team lines (2 home, 3 away:
// the line after the flags).
struct LeagueManagerSide {
    int game;
    qsizetype line;
};
// The last game of matchday `matchday` of the sound league file
// `leagueFile`, but `game`, one of whose teams, written at side `line` of
// game `game` in place of its team, leaves no pair of teams meeting twice
// at one home over the file's other matchdays, nor does that team written
// in its place: no other meeting tells which of the two games such a line
// stood in. Nothing where no team of the matchday does.
std::optional<LeagueManagerSide> TeamTwiceUnplaced(const QByteArray& leagueFile, int matchday,
                                                   int game, qsizetype line);

// Whether the league file `leagueFile` and the team files it names, beside
// it, are sound by the record grammar, each line as an export writes it: the
// head (version, title, team files, ten numbers), then as many matchdays as
// the head counts, each its quoted date line and a record a slot (flags 1 0,
// 0 1 or 0 0; the teams of a game among the league's; a played game's score,
// quoted date, crowd and ten counts, its sides' goals counted no more than
// its score, then the detail lines by the counts, each scorer a player its
// side's team file holds in that slot), and nothing after.
bool SoundLeagueManagerFiles(const QString& leagueFile);

} // namespace plugintest
