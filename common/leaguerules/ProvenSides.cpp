/*
 * Works out which team an unread side must be, from the rule that a matchday holds each team at
 * most once. ProveSides tests each unread side with OnlyTeamWithoutGame against the game's other
 * side. ProvenFor then finds the proof for a game, and ProvenSidesText words the proofs for the
 * user.
 */
#include "ProvenSides.h"

#include <algorithm>
#include <FormatText.h>
#include <LangMgr.h>
#include <QStringList>

namespace leaguerules {

namespace {

constexpr int provenHeadingText = 63800;
constexpr int provenSideText = 63801;

// The one team without a game in `day` when every game but `skipped` holds
// two teams, none twice nor against itself, and `known` is a team none of
// them holds; 0 otherwise.
int OnlyTeamWithoutGame(const LeagueView& league, int day, int skipped, int known) {
    const auto isTeam = [&league](int team) { return team >= 1 && team <= league.teams; };
    // `known` is the game's other side; if it is no team, nothing is proven.
    if (!isTeam(known))
        return 0;
    std::vector<bool> playing(std::size_t(league.teams) + 1, false);
    // The known team is marked first, so any other game that holds it makes the result 0.
    playing[std::size_t(known)] = true;
    for (int game = 1; game <= league.games; ++game) {
        // The skipped game is the one with the unread side.
        if (game == skipped)
            continue;
        const auto [home, away] = league.calendar(day, game);
        if (!isTeam(home) || !isTeam(away) || playing[std::size_t(home)] ||
            playing[std::size_t(away)] || home == away)
            return 0;
        playing[std::size_t(home)] = playing[std::size_t(away)] = true;
    }
    // With 6 teams, game 2 skipped and known team 5, and games 1 and 3 holding 1-2 and 3-4, only
    // team 6 is unmarked, so 6 is returned. With two teams unmarked, the result is 0.
    if (std::count(playing.begin() + 1, playing.end(), false) != 1)
        return 0;
    // The distance from `begin()` is the team number, since entry 0 stands for no team.
    return int(std::find(playing.begin() + 1, playing.end(), false) - playing.begin());
}

} // namespace

std::vector<ProvenSide> ProveSides(const LeagueView& league, const std::vector<UnreadSide>& sides) {
    std::vector<ProvenSide> proven;
    for (const UnreadSide& side : sides) {
        const bool bothUnread =
            std::any_of(sides.begin(), sides.end(), [&side](const UnreadSide& other) {
                return other.day == side.day && other.game == side.game && other.home != side.home;
            });
        // A game with both sides unread has no known team. A day or game out of range is dropped
        // before the calendar is read.
        if (bothUnread || side.day < 1 || side.day > league.days || side.game < 1 ||
            side.game > league.games)
            continue;
        const auto [home, away] = league.calendar(side.day, side.game);
        // The known team is the side opposite the unread one.
        if (const int team =
                OnlyTeamWithoutGame(league, side.day, side.game, side.home ? away : home))
            proven.push_back({side, team});
    }
    return proven;
}

const ProvenSide* ProvenFor(const std::vector<ProvenSide>& proven, const UnreadSide& side) {
    const auto found = std::find_if(proven.begin(), proven.end(), [&side](const ProvenSide& p) {
        // Only the day and game are matched; ProveSides never proves both sides of one game.
        return p.side.day == side.day && p.side.game == side.game;
    });
    return found == proven.end() ? nullptr : &*found;
}

QString ProvenSidesText(const TLangMgr& texts, const std::vector<ProvenSide>& proven,
                        const LeagueView& league, const QString& file) {
    // The heading is the first line, and every proof adds one line, joined by newlines.
    QStringList lines{texts.GetString(provenHeadingText)};
    for (const ProvenSide& taken : proven)
        lines << FormatText(texts.GetString(provenSideText),
                            {QString::number(taken.side.day), QString::number(taken.side.game),
                             file, taken.side.asRead, league.teamName(taken.team)});
    return lines.join(u'\n');
}

} // namespace leaguerules
