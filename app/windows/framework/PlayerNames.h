#pragma once

#include <QString>

#include <unordered_map>

class TLeagueDataExpanded;

// The names of a league's players and teams, each read and converted once:
// a computation that fills several rankings adds its entries with them
// (TPrintTablePlayer::AddCount) instead of each ranking reading them again.
class TPlayerNames {
public:
    explicit TPlayerNames(const TLeagueDataExpanded& league) : league_(league) {}

    const QString& Player(int team, int player);
    const QString& Team(int team);

private:
    const TLeagueDataExpanded& league_;
    std::unordered_map<int, QString> players_;
    std::unordered_map<int, QString> teams_;
};
