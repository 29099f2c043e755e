#pragma once

#include <optional>
#include <QByteArray>
#include <string>
#include <vector>

namespace leaguemanager205 {

// The player slots a team file holds.
constexpr int playerSlots = 35;

struct Player {
    int slot;
    std::string name;
    int position;
    bool operator==(const Player&) const = default;
};

// A team file as read. A line that does not read as its place in the file
// wants (a text between quotation marks, a position word), and the lines a
// lost or added line end shifts, give nothing: the values they hold are
// left out, never taken from a neighbouring line.
struct Team {
    std::string name;
    bool nameRead = true;
    // The team's code, nothing where its line did not read.
    std::optional<std::string> code;
    std::string stadium;
    bool stadiumRead = true;
    std::vector<Player> players;
    // The player slots that may hold a player whose lines did not read.
    std::vector<int> unreadSlots;
};

// Nothing for a file that ends inside its head, or that was cut short.
std::optional<Team> ReadTeamFile(const QByteArray& bytes);

// The code a team file gives team `team` (from 1): "T06", "T12".
std::string TeamCode(int team);

} // namespace leaguemanager205
