#pragma once

#include <optional>
#include <QByteArray>
#include <string>
#include <vector>

namespace leaguemanager205 {

struct Player {
    int slot;
    std::string name;
    int position;
};

// A team file as read. A line that does not read as its place in the file
// wants (a text between quotation marks, a position word), and the lines a
// lost or added line end shifts, give nothing: the values they hold are
// left out, never taken from a neighbouring line.
struct Team {
    std::string name;
    bool nameRead = true;
    std::string stadium;
    bool stadiumRead = true;
    std::vector<Player> players;
    // The player slots that may hold a player whose lines did not read.
    std::vector<int> unreadSlots;
};

// Nothing for a file that ends inside its head, or that was cut short.
std::optional<Team> ReadTeamFile(const QByteArray& bytes);

} // namespace leaguemanager205
