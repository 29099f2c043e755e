/*
 * Accesses teams, referees, players, stadiums, cities, withdrawals, penalty points, the calendar
 * and game dates. Some of this lives in members loaded earlier (`teamNames_`, `stadiums_`,
 * `cities_`, `withdrawals_`, `calendar_`, `dates_`), while referee and player names and penalty
 * points are read from and written to `image_` directly. The free-entry searches return the first
 * empty slot, or reuse a slot marked as deleted once nothing uses or names it. `buildTeamOrder`
 * sorts team numbers by case-folded name for `GetTeamOrder`.
 */
#include "LeagueData.h"

#include <algorithm>
#include <CodePage.h>
#include <numeric>
#include <QDate>

namespace data {
namespace {

// Names that mark deleted entries; the free-entry searches can hand these slots out again.
const std::string PlayerDeleted = "PLAYERDELETED";
const std::string RefereeDeleted = "REFEREEDELETED";
// Answered for a calendar entry out of range.
constexpr std::int16_t DefaultHome = 1;
constexpr std::int16_t DefaultAway = 2;
// The position answered for an out-of-range player.
constexpr std::uint8_t DefaultPosition = 1;

std::uint8_t lowByte(std::int16_t value) {
    return static_cast<std::uint8_t>(value & 0xFF);
}

} // namespace

// Positions in the case-insensitive order of the names; teams of equal names
// all map to the first of them.
void TLeagueData::buildTeamOrder() {
    // Compared without letter case: the names are case-folded once.
    std::vector<QString> names;
    for (int team = 1; team <= teams_; ++team)
        names.push_back(platform::fromAnsi(teamNames_[team - 1]).toCaseFolded());
    std::vector<int> sorted(teams_);
    std::iota(sorted.begin(), sorted.end(), 0);
    // A stable sort, so teams with equal folded names keep their team order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](int a, int b) { return names[a] < names[b]; });
    teamOrder_.clear();
    for (const int index : sorted) {
        // Compares names exactly, so two teams named identically both map to the lower number,
        // while names that differ only in case keep their own numbers.
        const auto first =
            std::find(teamNames_.begin(), teamNames_.begin() + teams_, teamNames_[index]);
        teamOrder_.push_back(static_cast<std::uint8_t>(first - teamNames_.begin() + 1));
    }
}

std::string TLeagueData::GetTeamName(std::int16_t team) {
    return isTeam(team) ? teamNames_[team - 1] : std::string();
}

void TLeagueData::SetTeamName(std::int16_t team, const std::string& name) {
    if (!isTeam(team))
        return;
    teamNames_[team - 1] = name;
    const LeagueFileLayout l = layout();
    // Every team's name is rewritten into the image, not only the one that changed.
    for (int t = 1; t <= teams_; ++t)
        image_.setText(l.teamName(t), header::TeamNameCapacity, teamNames_[t - 1],
                       FileImage::LengthByte::Cut);
}

std::int16_t TLeagueData::GetTeamOrder(std::int16_t position) {
    // Before the order is built, or for a position out of range, the position answers itself.
    if (teamOrder_.empty() || !isTeam(position))
        return position;
    return teamOrder_[position - 1];
}

// Only the order entry changes: unsaved changes of the image stay.
void TLeagueData::SetTeamOrder(std::int16_t position, std::int16_t team) {
    if (!teamOrder_.empty() && isTeam(position))
        teamOrder_[position - 1] = lowByte(team);
}

std::string TLeagueData::GetRefereeName(std::int16_t referee) {
    if (referee < 1 || referee > LeagueFileLayout::MaximumReferees)
        return {};
    // Read from the image on every call.
    return image_.text(layout().referee(referee), LeagueFileLayout::NameCapacity);
}

void TLeagueData::SetRefereeName(std::int16_t referee, const std::string& name) {
    if (referee >= 1 && referee <= LeagueFileLayout::MaximumReferees)
        image_.setText(layout().referee(referee), LeagueFileLayout::NameCapacity, name,
                       FileImage::LengthByte::Cut);
}

std::int16_t TLeagueData::GetFreeRefereeIndex() {
    // Searches with no outside check.
    return FreeRefereeEntry();
}

std::int16_t TLeagueData::FreeRefereeEntry(const std::function<bool(int)>& namedElsewhere) {
    // Answers -1 when every referee slot is taken.
    for (std::int16_t referee = 1; referee <= LeagueFileLayout::MaximumReferees; ++referee) {
        const std::string name = GetRefereeName(referee);
        if (name.empty())
            return referee;
        // A deleted slot is reused only when no game uses it, it is not named, and the caller's
        // check does not claim it.
        if (name == RefereeDeleted && !IsRefereeUsed(referee) && !IsRefereeNamed(referee) &&
            !(namedElsewhere && namedElsewhere(referee)))
            return referee;
    }
    return -1;
}

bool TLeagueData::hasNamedPlayer() {
    for (std::int16_t team = 1; team <= teams_; ++team) {
        if (GetPlayerNumber(team) > 0)
            return true;
    }
    return false;
}

std::int16_t TLeagueData::GetPlayerNumber(std::int16_t team) {
    if (!isTeam(team))
        return 0;
    const LeagueFileLayout l = layout();
    for (int player = 1; player <= LeagueFileLayout::MaximumPlayers; ++player) {
        // The name follows the position byte; the count stops at the first empty name, so slots 1
        // to 11 named and slot 12 empty give 11, even if later slots hold names.
        if (image_.text(l.player(team, player) + 1, LeagueFileLayout::NameCapacity).empty())
            return static_cast<std::int16_t>(player - 1);
    }
    return LeagueFileLayout::MaximumPlayers;
}

bool TLeagueData::CanAddPlayer(std::int16_t team) {
    // `FreePlayerEntry` answers `MaximumPlayers` + 1 when no slot is free.
    return GetFreePlayerIndex(team) <= LeagueFileLayout::MaximumPlayers;
}

std::int16_t TLeagueData::GetFreePlayerIndex(std::int16_t team) {
    return FreePlayerEntry(team);
}

// An empty entry is taken even when a game names it: the team's players end
// at the first empty name, so an entry after it would not be read.
std::int16_t TLeagueData::FreePlayerEntry(std::int16_t team,
                                          const std::function<bool(int)>& namedElsewhere) {
    // An invalid team answers as if the team were full.
    if (!isTeam(team))
        return LeagueFileLayout::MaximumPlayers + 1;
    for (std::int16_t player = 1; player <= LeagueFileLayout::MaximumPlayers; ++player) {
        const std::string name =
            image_.text(layout().player(team, player) + 1, LeagueFileLayout::NameCapacity);
        if (name.empty())
            return player;
        if (name == PlayerDeleted && !IsPlayerUsed(team, player) && !IsPlayerNamed(team, player) &&
            !(namedElsewhere && namedElsewhere(player)))
            return player;
    }
    return LeagueFileLayout::MaximumPlayers + 1;
}

void TLeagueData::GetPlayerName(std::int16_t team, std::int16_t player, std::uint8_t& position,
                                std::string& name) {
    if (!isTeam(team) || player < 1 || player > LeagueFileLayout::MaximumPlayers) {
        // An out-of-range request answers position 1 and an empty name.
        position = DefaultPosition;
        name.clear();
        return;
    }
    const qsizetype entry = layout().player(team, player);
    position = image_.byte(entry);
    name = image_.text(entry + 1, LeagueFileLayout::NameCapacity);
}

void TLeagueData::SetPlayerName(std::int16_t team, std::int16_t player, std::uint8_t position,
                                const std::string& name) {
    if (!isTeam(team) || player < 1 || player > LeagueFileLayout::MaximumPlayers)
        return;
    const qsizetype entry = layout().player(team, player);
    image_.setByte(entry, position);
    image_.setText(entry + 1, LeagueFileLayout::NameCapacity, name, FileImage::LengthByte::Full);
}

std::string TLeagueData::GetStadiumName(std::int16_t team) {
    return isTeam(team) ? stadiums_[team - 1] : std::string();
}

void TLeagueData::SetStadiumName(std::int16_t team, const std::string& name) {
    // Only the in-memory list changes here; this setter writes nothing to the image.
    if (isTeam(team))
        stadiums_[team - 1] = name;
}

std::string TLeagueData::GetCitieName(std::int16_t team) {
    return isTeam(team) ? cities_[team - 1] : std::string();
}

void TLeagueData::SetCitieName(std::int16_t team, const std::string& name) {
    if (!isTeam(team))
        return;
    cities_[team - 1] = name;
    // Unlike the stadium, the city is also written to the image.
    image_.setText(layout().city(team), LeagueFileLayout::NameCapacity, name,
                   FileImage::LengthByte::Full);
}

void TLeagueData::GetWithdrawal(std::int16_t team, std::int16_t& state, std::int16_t& byte1,
                                std::int16_t& byte2, std::int16_t& byte3) {
    if (!isTeam(team) || withdrawals_.empty()) {
        // State and byte 1 answer -1 when there is no entry.
        state = byte1 = -1;
        byte2 = byte3 = 0;
        return;
    }
    // Each team owns four bytes: the state, then bytes 1 to 3.
    const std::uint8_t* entry = withdrawals_.data() + (team - 1) * LeagueFileLayout::WithdrawalSize;
    state = entry[0];
    byte1 = entry[1];
    byte2 = entry[2];
    byte3 = entry[3];
}

void TLeagueData::SetWithdrawal(std::int16_t team, std::int16_t state, std::int16_t byte1,
                                std::int16_t byte2, std::int16_t byte3) {
    if (!isTeam(team) || withdrawals_.empty())
        return;
    std::uint8_t* entry = withdrawals_.data() + (team - 1) * LeagueFileLayout::WithdrawalSize;
    entry[0] = lowByte(state);
    entry[1] = lowByte(byte1);
    entry[2] = lowByte(byte2);
    entry[3] = lowByte(byte3);
}

std::int16_t TLeagueData::GetPenaltyPoint(std::int16_t team) {
    // The byte is read as signed, so 0xFE answers -2.
    return isTeam(team) ? static_cast<std::int8_t>(image_.byte(layout().penaltyPoints(team))) : 0;
}

void TLeagueData::SetPenaltyPoint(std::int16_t team, std::int16_t points) {
    if (isTeam(team))
        image_.setByte(layout().penaltyPoints(team), lowByte(points));
}

void TLeagueData::calendarTeams(int day, int game, int& home, int& away) const {
    // Each matchday takes `teams_` bytes of home and away pairs; with 18 teams, matchday 2 game 3
    // starts at 18 + 4 = 22.
    const std::size_t entry = std::size_t(day - 1) * teams_ + 2 * std::size_t(game - 1);
    home = calendar_[entry];
    away = calendar_[entry + 1];
}

void TLeagueData::GetCalendarMatch(std::int16_t day, std::int16_t game, std::int16_t& home,
                                   std::int16_t& away) {
    // No calendar, or a game out of range, answers teams 1 and 2.
    if (calendar_.empty() || !isGame(day, game)) {
        home = DefaultHome;
        away = DefaultAway;
        return;
    }
    int h = 0;
    int a = 0;
    calendarTeams(day, game, h, a);
    home = static_cast<std::int16_t>(h);
    away = static_cast<std::int16_t>(a);
}

void TLeagueData::SetCalendarMatch(std::int16_t day, std::int16_t game, std::int16_t home,
                                   std::int16_t away) {
    if (calendar_.empty() || !isGame(day, game))
        return;
    // The players the records use belong to the teams of the calendar as opened.
    readRecords();
    const std::size_t entry = std::size_t(day - 1) * teams_ + 2 * std::size_t(game - 1);
    calendar_[entry] = lowByte(home);
    calendar_[entry + 1] = lowByte(away);
}

// A game date holds day of month and month; the year follows from the month
// of the first game of the season: of game 1 of matchday 1, or, where that
// game has no date, of the first game after it that has one, so that a first
// game without a date does not move the dates of the second year into the
// first.
void TLeagueData::GetMatchDay(std::int16_t day, std::int16_t game, std::int16_t& dayOfMonth,
                              std::int16_t& month, std::uint16_t& year) {
    QDate date;
    if (!dates_.empty() && isGame(day, game)) {
        const std::size_t entry = gameIndex(day, game) * 2;
        const int storedDay = dates_[entry];
        const int storedMonth = dates_[entry + 1];
        int firstMonth = 0;
        // Month bytes sit at odd indices, and the first non-zero one in game order is taken.
        for (std::size_t first = 1; first < dates_.size() && firstMonth == 0; first += 2)
            firstMonth = dates_[first];
        // A month earlier than the first month falls in the second year, so with a first game in
        // August a game in March takes `secondYear_`; both years come from the cached members, not
        // the image.
        const int storedYear = storedMonth < firstMonth ? secondYear_ : firstYear_;
        if (storedDay != 0 && storedMonth != 0 && storedYear != 0)
            date = QDate(storedYear, storedMonth, storedDay);
    }
    // A zero part, or a day and month that make no valid date such as 31 February, answers today's
    // date.
    if (!date.isValid())
        date = QDate::currentDate();
    dayOfMonth = static_cast<std::int16_t>(date.day());
    month = static_cast<std::int16_t>(date.month());
    year = static_cast<std::uint16_t>(date.year());
}

void TLeagueData::SetMatchDay(std::int16_t day, std::int16_t game, std::int16_t dayOfMonth,
                              std::int16_t month, std::uint16_t /*year*/) {
    if (dates_.empty() || !isGame(day, game))
        return;
    const std::size_t entry = gameIndex(day, game) * 2;
    dates_[entry] = lowByte(dayOfMonth);
    dates_[entry + 1] = lowByte(month);
}

} // namespace data
