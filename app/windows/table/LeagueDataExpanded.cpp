/*
 * Wraps the league data and caches its team count, day count, team states and sound calendar day
 * count at construction. The states and calendar days are refreshed together after each save. The
 * calendar day count is also stored in a variable shared by every instance, which
 * PublishedCalendarDays returns. The favourite team comes through the settings when they are
 * given, and the other reads go to the wrapped data at each call.
 */
#include "LeagueDataExpanded.h"

#include "binding/PrmSoftwareBase.h"

#include <CodePage.h>

namespace {

// Shared by all instances: the last refresh of any league wins, and the value is 0 until one
// refreshes.
std::uint8_t publishedCalendarDays = 0;

} // namespace

// The data file is set first, and the size is read before the states because ReadTeamStates sizes
// its result by teamCount_.
TLeagueDataExpanded::TLeagueDataExpanded(const std::string& fileName,
                                         const TPrmSoftwareBase* settings)
    : settings_(settings) {
    SetDataFile(fileName);
    ReadLeagueSize();
    ReloadTeamStates();
}

// The states and calendar days are reloaded whether or not the save succeeded.
bool TLeagueDataExpanded::SaveFile() {
    const bool saved = TLeagueData::SaveFile();
    ReloadTeamStates();
    return saved;
}

int TLeagueDataExpanded::GetLastDay() {
    return TLeagueData::GetLastDay();
}

// Without settings the file's own team is returned; otherwise the settings decide from the
// league's years and its ANSI-converted country and league names, with the file's team passed
// along.
std::uint8_t TLeagueDataExpanded::GetLovedTeam() {
    const std::uint8_t ownTeam = TLeagueData::GetLovedTeam();
    if (!settings_)
        return ownTeam;
    std::int16_t firstYear = 0;
    std::int16_t lastYear = 0;
    GetYear(firstYear, lastYear);
    std::string country;
    std::string league;
    GetCountryName(country);
    GetLeagueName(league);
    return static_cast<std::uint8_t>(settings_->GetFavoriteTeam(
        firstYear, lastYear, platform::fromAnsi(country), platform::fromAnsi(league), ownTeam));
}

void TLeagueDataExpanded::SetLovedTeam(std::uint8_t team) {
    TLeagueData::SetLovedTeam(team);
}

void TLeagueDataExpanded::ReloadTeamStates() {
    teamStates_ = ReadTeamStates();
    RefreshCalendarDays();
}

void TLeagueDataExpanded::ReadLeagueSize() {
    teamCount_ = GetNumberTeams();
    dayCount_ = GetNumberDays();
}

void TLeagueDataExpanded::RefreshCalendarDays() {
    // CheckCalendar hands its count back through the argument, and the count goes both to this
    // league and to the shared value.
    std::uint8_t soundDays = 0;
    CheckCalendar(soundDays);
    calendarDays_ = soundDays;
    publishedCalendarDays = soundDays;
}

std::uint8_t TLeagueDataExpanded::PublishedCalendarDays() {
    return publishedCalendarDays;
}

TTeamState TLeagueDataExpanded::GetTeamState(int team) const {
    // Team 0, or a team above the cached count, gives a default state.
    if (team < 1 || team > int(teamStates_.size()))
        return {};
    return teamStates_[std::size_t(team - 1)];
}

// Reads every team's state from the league rather than from the cache, for teams 1..teamCount_.
std::vector<TTeamState> TLeagueDataExpanded::ReadTeamStates() const {
    std::vector<TTeamState> states(teamCount_);
    for (int team = 1; team <= teamCount_; ++team)
        states[std::size_t(team - 1)] = ReadTeamState(team);
    return states;
}

TTeamState TLeagueDataExpanded::ReadTeamState(int team) const {
    TTeamState state;
    GetWithdrawal(std::uint8_t(team), state.state, state.ownGoals, state.withdrawalDay,
                  state.fromDay);
    return state;
}

std::uint8_t TLeagueDataExpanded::FindPlayerIndex(const std::string& playerName,
                                                  std::uint8_t team) const {
    // Players are numbered from 1, so 0 means no exact name match; with two equal names the lower
    // number wins.
    const int players = GetPlayerNumber(team);
    for (int player = 1; player <= players; ++player) {
        std::uint8_t position = 0;
        std::string name;
        GetPlayerName(team, std::uint8_t(player), position, name);
        if (name == playerName)
            return std::uint8_t(player);
    }
    return 0;
}

int TLeagueDataExpanded::GetGameTeam(int matchday, int game, int side) const {
    std::uint8_t home = 0;
    std::uint8_t away = 0;
    GetCalendarMatch(std::int16_t(matchday), std::int16_t(game), home, away);
    return side == 1 ? home : away;
}

// This and IsTeamWithdrawnNoScore read the state from the league at each call rather than from
// teamStates_.
bool TLeagueDataExpanded::IsTeamExcluded(int team) const {
    return ReadTeamState(team).IsExcluded();
}

bool TLeagueDataExpanded::IsTeamWithdrawnNoScore(int team) const {
    return ReadTeamState(team).IsNoScore();
}

std::vector<int> TLeagueDataExpanded::ReadRules() const {
    std::vector<int> rules;
    const int count = GetNumberRulesTable();
    for (int rule = 1; rule <= count; ++rule)
        rules.push_back(GetRuleTable(std::int16_t(rule)));
    return rules;
}

bool TLeagueDataExpanded::IsInVenue(int venue, bool home) {
    // AllGames admits either side.
    return venue == AllGames || (venue == HomeGames && home) || (venue == AwayGames && !home);
}
