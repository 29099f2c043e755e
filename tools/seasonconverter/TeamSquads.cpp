/*
 * Builds each team's squad from a season's events in two passes. The constructor walks every game
 * and both sides, recording each named player as a candidate: the games he appears in, and the
 * positions he starts in or comes on into. Keep then picks up to 40 candidates per team and fixes
 * each one's position. Candidates stay in order of first mention, which becomes the player
 * numbering. Players and PlayerNumber only read the result.
 */
#include "TeamSquads.h"

#include <algorithm>

namespace {

// What a league file holds per team.
constexpr std::size_t MaximumPlayers = 40;
enum Position { Goalkeeper = 1, Defender = 2, Midfielder = 3, Striker = 4 };

// The position counted most often; the lower one on a tie, 0 when none.
int MostOften(const std::map<int, int>& counts) {
    // max_element returns the first largest count, and the map is ordered by position, so a tie
    // goes to the lower position; an empty map gives end and so 0.
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](auto& a, auto& b) { return a.second < b.second; });
    return most == counts.end() ? 0 : most->first;
}

// The line of a formation of the given number of lines as a position.
int LinePosition(int line, int lines) {
    if (line <= 1)
        return Goalkeeper;
    if (line == 2)
        return Defender;
    return line == lines ? Striker : Midfielder;
}

} // namespace

TTeamSquads::TTeamSquads(const TFullSeason& season) {
    for (std::size_t n = 0; n < season.events.size(); ++n) {
        // Game n's events are at events[n], and the loop runs over the events' size.
        const TSeasonGame& game = season.season.games[n];
        // The game index is the mark Mention compares with lastGame, so a player named several
        // times in one game counts that game once.
        const int number = int(n);
        for (const int side : {Home, Away}) {
            const TSideEvents& events = season.events[n].sides[std::size_t(side)];
            const QString& team = side == Home ? game.homeTeam : game.awayTeam;
            const QString& opponent = side == Home ? game.awayTeam : game.homeTeam;
            std::map<QString, int> positions; // in this game
            for (const TStarter& starter : events.lineUp) {
                const int position = LinePosition(starter.line, events.lines);
                positions[starter.player] = position;
                ++Mention(team, starter.player, number).starts[position];
            }
            // Sorting by time lets a player who came on and is later replaced pass on the position
            // he inherited; the stable sort keeps the text's order for equal times.
            auto substitutions = events.substitutions;
            std::stable_sort(substitutions.begin(), substitutions.end(),
                             [](auto& a, auto& b) { return a.time < b.time; });
            for (const TSubstitutionEvent& substitution : substitutions) {
                // operator[] gives 0 for a player going off who neither started nor came on, so
                // the player coming on records no replaced position.
                const int position = positions[substitution.playerOff];
                positions[substitution.playerOn] = position;
                TCandidate& playerOn = Mention(team, substitution.playerOn, number);
                if (position)
                    ++playerOn.replaced[position];
            }
            for (const TCardEvent& card : events.cards)
                Mention(team, card.player, number);
            for (const TGoalEvent& goal : events.goals)
                Mention(goal.ownGoal ? opponent : team, goal.scorer, number);
        }
    }
    Keep();
}

TTeamSquads::TCandidate& TTeamSquads::Mention(const QString& team, const QString& player,
                                              int game) {
    auto& candidates = candidates_[team];
    auto found = std::find_if(candidates.begin(), candidates.end(),
                              [&](const TCandidate& c) { return c.name == player; });
    if (found == candidates.end()) {
        TCandidate candidate;
        candidate.name = player;
        // Appending keeps candidates in order of first mention.
        found = candidates.insert(candidates.end(), candidate);
    }
    if (found->lastGame != game) {
        found->lastGame = game;
        ++found->games;
    }
    return *found;
}

void TTeamSquads::Keep() {
    for (auto& [team, candidates] : candidates_) {
        // Indexes are sorted by games, most first, and the stable sort keeps first-mention order
        // on ties. The first 40 are kept, and sorting the indexes back ascending restores
        // first-mention order for numbering. With 45 candidates, for example, the 5 named in the
        // fewest games are dropped.
        std::vector<std::size_t> order(candidates.size());
        for (std::size_t n = 0; n < order.size(); ++n)
            order[n] = n;
        // Captured under a name of its own: clang 14 cannot capture a structured binding.
        std::stable_sort(order.begin(), order.end(),
                         [&seen = candidates](std::size_t a, std::size_t b) {
                             return seen[a].games > seen[b].games;
                         });
        order.resize(std::min(order.size(), MaximumPlayers));
        std::sort(order.begin(), order.end());
        auto& players = players_[team];
        for (const std::size_t n : order) {
            const TCandidate& candidate = candidates[n];
            int position = MostOften(candidate.starts);
            if (!position)
                position = MostOften(candidate.replaced);
            // A player with no starts and no replaced position, such as one only booked, becomes a
            // midfielder.
            players.push_back({candidate.name, position ? position : int(Midfielder)});
        }
    }
}

const std::vector<TTeamSquads::TPlayer>& TTeamSquads::Players(const QString& team) const {
    // An unknown team gets this static empty list, so the returned reference stays valid.
    static const std::vector<TPlayer> none;
    const auto found = players_.find(team);
    return found == players_.end() ? none : found->second;
}

int TTeamSquads::PlayerNumber(const QString& team, const QString& player) const {
    const auto& players = Players(team);
    const auto found = std::find_if(players.begin(), players.end(),
                                    [&](const TPlayer& p) { return p.name == player; });
    // Numbers are 1-based: the first kept player is 1.
    return found == players.end() ? 0 : int(found - players.begin()) + 1;
}
