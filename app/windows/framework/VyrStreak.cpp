/*
 * Finds each team's runs of consecutive games that share a kind of result. It walks every played
 * game in matchday and game order. Each side of a game extends some kinds of run and breaks
 * others, both in the all-games lists and in the lists for that side's venue. Open runs live in
 * running_. A broken run moves to retained_ only when it is long enough. After the walk, the runs
 * still going are closed at the last matchday and marked in progress, and then every retained list
 * is sorted. GetStreakCount and GetStreak read only retained_, so they need ComputeStreaks first.
 */
#include "VyrStreak.h"

#include "windows/table/LeagueDataExpanded.h"

#include <CodePage.h>

#include <QCollator>
#include <QString>

#include <algorithm>
#include <initializer_list>
#include <string>

namespace {

// Kind numbers 1 to 10 follow the header's kind numbering, and the lists are indexed by kind - 1.
enum Kind {
    Wins = 1,
    Draws,
    Defeats,
    GoallessDraws,
    NoGoalScored,
    NoGoalConceded,
    GoalScored,
    GoalConceded,
    NoWin,
    NoDefeat
};

} // namespace

TVyrStreak::TVyrStreak(TLeagueDataExpanded& league) : league_(league) {}

// Both lists are reset, so a second call with another filter starts from nothing.
void TVyrStreak::ComputeStreaks(std::uint8_t teamFilter) {
    filter_ = teamFilter;
    running_ = Lists{};
    retained_ = Lists{};
    const int lastDay = league_.GetLastDay();
    const int games = league_.GetNumberGames();
    for (int day = 1; day <= lastDay; ++day) {
        for (int game = 1; game <= games; ++game) {
            int home = -1;
            int away = -1;
            league_.GetFixtures(std::int16_t(day), std::int16_t(game), home, away);
            // A game that lacks either score is skipped, so it neither extends nor breaks any run.
            if (home < 0 || away < 0)
                continue;
            std::uint8_t homeTeam = 0;
            std::uint8_t awayTeam = 0;
            league_.GetCalendarMatch(std::int16_t(day), std::int16_t(game), homeTeam, awayTeam);
            // Each game is applied from both sides, with scored and conceded swapped for the away
            // team.
            ApplyGame(std::uint8_t(day), homeTeam, HomeGames, home, away);
            ApplyGame(std::uint8_t(day), awayTeam, AwayGames, away, home);
        }
    }
    // Runs still going after the last played matchday end there.
    for (int venue = 1; venue <= VenueCount; ++venue) {
        for (int kind = 1; kind <= KindCount; ++kind) {
            // The record is a copy. Setting LastDay and Ended changes only what is retained, and
            // running_ is cleared just after. An open run of fewer than three games is still
            // dropped by Retain.
            for (TStreakRecord record : running_[venue - 1][kind - 1]) {
                record.LastDay = std::uint8_t(lastDay);
                record.Ended = 0;
                Retain(venue, kind, record);
            }
        }
    }
    running_ = Lists{};
    SortRetained();
}

// One team's side of a game: which kinds the result extends and which it
// breaks, for all games and for the team's venue.
void TVyrStreak::ApplyGame(std::uint8_t day, std::uint8_t team, int venue, int scored,
                           int conceded) {
    // The same extend and break lists apply to the all-games lists and to the side's own venue.
    // For example, a 2-1 home win extends Wins and NoDefeat and breaks Draws, Defeats and NoWin,
    // under both AllGames and HomeGames.
    const auto apply = [&](std::initializer_list<int> extended, std::initializer_list<int> broken) {
        for (int v : {int(AllGames), venue}) {
            for (int kind : extended)
                Extend(v, kind, team, day);
            for (int kind : broken)
                Break(v, kind, team);
        }
    };
    if (scored > conceded)
        apply({Wins, NoDefeat}, {Draws, Defeats, NoWin});
    else if (scored < conceded)
        apply({Defeats, NoWin}, {Wins, Draws, NoDefeat});
    else
        apply({Draws, NoWin, NoDefeat}, {Wins, Defeats});
    // Goalless draws are tracked apart from draws, so a 1-1 result extends Draws but breaks
    // GoallessDraws.
    if (scored == 0 && conceded == 0)
        apply({GoallessDraws}, {});
    else
        apply({}, {GoallessDraws});
    if (scored > 0)
        apply({GoalScored}, {NoGoalScored});
    else
        apply({NoGoalScored}, {GoalScored});
    if (conceded > 0)
        apply({GoalConceded}, {NoGoalConceded});
    else
        apply({NoGoalConceded}, {GoalConceded});
}

void TVyrStreak::Extend(int venue, int kind, std::uint8_t team, std::uint8_t day) {
    if (!Accepts(team))
        return;
    StreakList& running = running_[venue - 1][kind - 1];
    // A team has at most one open run per venue and kind, because a new one is pushed only when
    // none is found.
    const auto found = std::find_if(running.begin(), running.end(),
                                    [team](const TStreakRecord& r) { return r.Team == team; });
    if (found != running.end()) {
        ++found->Length;
        found->LastDay = day;
        return;
    }
    // A new run starts and ends on this day, with Length 1 and Ended 1. Ended stays 1 unless the
    // run is still open at the end of ComputeStreaks.
    running.push_back({team, day, day, 1, 1});
}

void TVyrStreak::Break(int venue, int kind, std::uint8_t team) {
    if (!Accepts(team))
        return;
    StreakList& running = running_[venue - 1][kind - 1];
    const auto found = std::find_if(running.begin(), running.end(),
                                    [team](const TStreakRecord& r) { return r.Team == team; });
    // Breaking a kind the team has no open run of does nothing.
    if (found == running.end())
        return;
    // The run is copied out before erase invalidates the iterator.
    Retain(venue, kind, *found);
    running.erase(found);
}

void TVyrStreak::Retain(int venue, int kind, const TStreakRecord& record) {
    // Only runs of at least RetainedLength games are kept. With 3, a run of two wins is dropped.
    if (record.Length >= RetainedLength)
        retained_[venue - 1][kind - 1].push_back(record);
}

// Longest first; at equal length the later end first; then by team name as
// a list of names sorts them, ignoring letter case.
void TVyrStreak::SortRetained() {
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Names are indexed directly by the uint8_t team number, so 256 slots cover every possible
    // Team value.
    std::vector<QString> names(256);
    for (int team = 1; team <= league_.GetNumberTeams(); ++team) {
        std::string name;
        league_.GetTeamName(std::uint8_t(team), name);
        names[std::size_t(team)] = platform::fromAnsi(name);
    }
    const auto before = [&](const TStreakRecord& a, const TStreakRecord& b) {
        if (a.Length != b.Length)
            return a.Length > b.Length;
        if (a.LastDay != b.LastDay)
            return a.LastDay > b.LastDay;
        // An equal team must compare as not-before, to keep a strict weak ordering. Equal names
        // fall back to the team number, so different teams are never equal.
        if (a.Team == b.Team)
            return false;
        const int byName = collator.compare(names[a.Team], names[b.Team]);
        return byName != 0 ? byName < 0 : a.Team < b.Team;
    };
    for (auto& venue : retained_)
        for (StreakList& list : venue)
            std::stable_sort(list.begin(), list.end(), before);
}

// Maps 1-based venue and kind to the retained lists, and returns null outside 1..VenueCount and
// 1..KindCount.
const TVyrStreak::StreakList* TVyrStreak::List(int venue, int kind) const {
    if (venue < 1 || venue > VenueCount || kind < 1 || kind > KindCount)
        return nullptr;
    return &retained_[venue - 1][kind - 1];
}

int TVyrStreak::GetStreakCount(int venue, int kind) const {
    const StreakList* list = List(venue, kind);
    return list ? int(list->size()) : 0;
}

const TStreakRecord* TVyrStreak::GetStreak(int venue, int kind, int index) const {
    const StreakList* list = List(venue, kind);
    if (!list || index < 0 || index >= int(list->size()))
        return nullptr;
    // The pointer stays valid only until the next ComputeStreaks replaces retained_.
    return &(*list)[std::size_t(index)];
}
