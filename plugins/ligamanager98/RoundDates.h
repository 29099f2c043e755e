#pragma once

#include <QString>

#include <vector>

namespace platform {
class IniFile;
}

namespace ligamanager98 {

// Of each game 1..`matches` of round section `section`, whether the file
// does not prove its date. A game's date is its note's when the note is a
// date of digits and dots, else the round's D2 (1 January of the season
// where a sound section holds none). The file does not prove it where the
// note is a date a damage changed, where the key of the note stands twice,
// after another key standing twice (the lines of another round whose header
// a damage took), or elsewhere than after the game's other keys, as the
// export writes them (another game's key damaged), or, for a game taking
// the round's date, where that D2 is no date of digits and dots or a damage
// may have taken the game's own note: a line of the section that reads as no key, a key of no
// round whose value is no number (a date's line, damaged), a key standing
// twice, a note standing elsewhere, or a value holding another line that a
// lost line end joined to it, unless that line is a team's or goals' line.
std::vector<bool> UnprovenDates(const platform::IniFile& ini, const QString& section, int matches);

} // namespace ligamanager98
