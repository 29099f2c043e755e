#pragma once

#include "Season.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// A season laid out as a league file holds it: teams numbered from 1 in
// alphabetical order of their league names, and each matchday's games in the
// order of the text.
struct TLeagueGame {
    int homeTeam = 0;
    int awayTeam = 0;
    int homeGoals = TSeasonGame::NotPlayed;
    int awayGoals = TSeasonGame::NotPlayed;
    QDate date;
    std::size_t seasonGame = 0; // its place in the season's games
};

struct TLeagueLayout {
    std::vector<std::string> teamNames; // Windows-1252, team t at t - 1
    std::map<QString, int> teamNumbers; // by the names of the text
    std::vector<std::vector<TLeagueGame>> matchdays;
};

// The league's name of a team the text names so: the season's table of club
// names, else the text's, shortened to what a league file holds.
std::string LeagueTeamName(const TSeason& season, const QString& name);

// Fails when two teams get the same short name or a matchday does not have
// every team exactly once.
std::optional<TLeagueLayout> LayOutSeason(const TSeason& season, QString& error);
