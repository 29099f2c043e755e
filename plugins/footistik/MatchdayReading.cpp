#include "MatchdayReading.h"

#include "Pairing.h"

#include <algorithm>
#include <optional>

namespace footistik {

namespace {

constexpr int goalLimit = 127;

// The goals an entry tells, home goals first, each the low byte of its
// field; nothing when either is past the limit.
std::optional<std::pair<int, int>> goalsOf(const Entry& entry, bool home) {
    const int goals = entry.goals & 0xFF, against = entry.goalsAgainst & 0xFF;
    if (goals > goalLimit || against > goalLimit)
        return std::nullopt;
    return home ? std::pair<int, int>(goals, against) : std::pair<int, int>(against, goals);
}

// Of two fields of a game's entries that contradict each other, the one
// whose value the file never writes (neither 0 nor 1) is damaged: true,
// with its flag set, when exactly one is.
bool blame(qint32 a, qint32 b, bool& aDamaged, bool& bDamaged) {
    const bool aWritten = a == 0 || a == 1, bWritten = b == 0 || b == 1;
    if (aWritten == bWritten)
        return false;
    (aWritten ? bDamaged : aDamaged) = true;
    return true;
}

class Matchday {
public:
    explicit Matchday(const std::vector<Entry>& day)
        : day_(day), n_(int(day.size())), partner_(day.size() + 1, 0) {}

    MatchdayReading Read();

private:
    const Entry& EntryOf(int team) const { return day_[std::size_t(team - 1)]; }
    // The game of `first` and `second` from their entries; `damagedTeam` is
    // the one whose entry does not name the other, 0 when both do. A game whose
    // home team the entries do not tell, or both of whose entries are
    // damaged beyond their goals, leaves both teams without game.
    void Pair(int first, int second, int damagedTeam);
    // The score of a game whose sound entries tell it played, from those
    // entries; `told[0]` and `told[1]` say which do, an entry whose goals do
    // not read is damaged.
    void ReadScore(ReadGame& game, int first, int second, const bool (&told)[2],
                   bool (&damaged)[2]) const;

    const std::vector<Entry>& day_;
    int n_;
    // Each team's opponent once its game is read; -1 for a team whose game
    // is left out.
    std::vector<int> partner_;
    // The games by the first of their teams.
    std::vector<std::pair<int, ReadGame>> games_;
    // The games Pair left out as their entries do not tell them.
    std::vector<UntoldGame> untold_;
};

void Matchday::ReadScore(ReadGame& game, int first, int second, const bool (&told)[2],
                         bool (&damaged)[2]) const {
    const int teams[2] = {first, second};
    std::optional<std::pair<int, int>> goals[2];
    for (int side = 0; side < 2; ++side) {
        if (!told[side])
            continue;
        goals[side] = goalsOf(EntryOf(teams[side]), game.home == teams[side]);
        damaged[side] = damaged[side] || !goals[side];
    }
    if (told[0] != told[1]) {
        // One entry gives the game as played, the other not, both fields as
        // the file writes them.
        const auto& score = goals[told[0] ? 0 : 1];
        game.score = score ? Score::PlayedOrNot : Score::Unread;
        game.goals = score.value_or(std::pair<int, int>());
        game.notPlayedBy = told[0] ? second : first;
        return;
    }
    if (goals[0] && goals[1] && *goals[0] != *goals[1]) {
        const bool firstHome = game.home == first;
        game.score = Score::Disagreed;
        game.goals = *goals[firstHome ? 0 : 1];
        game.otherGoals = *goals[firstHome ? 1 : 0];
        return;
    }
    const auto& score = goals[0] ? goals[0] : goals[1];
    game.score = score ? Score::Read : Score::Unread;
    game.goals = score.value_or(std::pair<int, int>());
}

void Matchday::Pair(int first, int second, int damagedTeam) {
    const Entry& a = EntryOf(first);
    const Entry& b = EntryOf(second);
    bool damaged[2] = {damagedTeam == first, damagedTeam == second};
    partner_[std::size_t(first)] = partner_[std::size_t(second)] = -1;
    // A game left out keeps its place, so that the others keep theirs.
    const int place = std::min(first, second);
    // Both at home or both away: the entry whose field is no 0 or 1 is
    // damaged, else the entries cannot tell the home team.
    bool homeDamaged[2] = {false, false};
    if ((a.home != 0) == (b.home != 0) && !blame(a.home, b.home, homeDamaged[0], homeDamaged[1])) {
        games_.emplace_back(place, ReadGame());
        untold_.push_back({a.home != 0 ? UntoldGame::Why::BothHome : UntoldGame::Why::BothAway,
                           place, std::max(first, second)});
        return;
    }
    // Played in one entry and not in the other: the same; where one field
    // is damaged, the other, 0, tells the game not played.
    bool playedDamaged[2] = {false, false};
    if ((a.played != 0) != (b.played != 0))
        blame(a.played, b.played, playedDamaged[0], playedDamaged[1]);
    for (int side = 0; side < 2; ++side)
        damaged[side] = damaged[side] || homeDamaged[side] || playedDamaged[side];
    if (damaged[0] && damaged[1]) {
        games_.emplace_back(place, ReadGame());
        untold_.push_back({UntoldGame::Why::BothDamaged, place, std::max(first, second)});
        return;
    }
    const bool firstHome = homeDamaged[0] ? b.home == 0 : a.home != 0;
    ReadGame game;
    game.home = firstHome ? first : second;
    game.away = firstHome ? second : first;
    const bool told[2] = {a.played != 0 && !playedDamaged[0], b.played != 0 && !playedDamaged[1]};
    if (told[0] || told[1])
        ReadScore(game, first, second, told, damaged);
    // Goals that read in neither entry leave the game without result.
    game.readFrom = damaged[0] == damaged[1] ? 0 : damaged[0] ? second : first;
    partner_[std::size_t(first)] = second;
    partner_[std::size_t(second)] = first;
    games_.emplace_back(place, game);
}

MatchdayReading Matchday::Read() {
    const Pairing pairing = PairTeams(day_);
    MatchdayReading reading;
    reading.contradictions = pairing.contradictions;
    for (int team = 1; team <= n_; ++team) {
        const int partner = pairing.partner[std::size_t(team)];
        if (partner <= team)
            continue;
        const bool teamNames = pairing.named[std::size_t(team)] == partner;
        const bool partnerNames = pairing.named[std::size_t(partner)] == team;
        if (teamNames || partnerNames) {
            Pair(team, partner, !teamNames ? team : !partnerNames ? partner : 0);
            continue;
        }
        // Paired, but neither entry names the other: the two contradict
        // what pairs them, each naming another team or none.
        partner_[std::size_t(team)] = partner_[std::size_t(partner)] = -1;
        games_.emplace_back(team, ReadGame());
        reading.contradictions.push_back({{{team, pairing.named[std::size_t(team)]},
                                           {partner, pairing.named[std::size_t(partner)]}}});
    }
    // The teams the entries pair two ways: their games keep places, by the
    // first teams they could have.
    for (const Contradiction& contradiction : pairing.contradictions) {
        for (std::size_t claim = 0; claim < contradiction.claims.size(); ++claim) {
            const int team = contradiction.claims[claim].first;
            partner_[std::size_t(team)] = -1;
            if (claim % 2 == 1)
                games_.emplace_back(contradiction.claims[claim - 1].first, ReadGame());
        }
    }
    std::sort(games_.begin(), games_.end(),
              [](const auto& left, const auto& right) { return left.first < right.first; });
    reading.untold = untold_;
    int placed = 0;
    for (const auto& [place, game] : games_) {
        reading.games.push_back(game);
        placed += game.home != 0;
    }
    reading.fileGames = n_ / 2;
    // The games left out: the entries of their teams given as played tell
    // their results, never more than the games.
    int playedLeftOut = 0;
    for (int team = 1; team <= n_; ++team)
        playedLeftOut += partner_[std::size_t(team)] <= 0 && EntryOf(team).played != 0;
    // A game whose entries tell it played and not may hold a result or
    // none: it is counted apart.
    const auto held = [](const ReadGame& game) {
        return game.score != Score::NotPlayed && game.notPlayedBy == 0;
    };
    reading.fileResults = int(std::count_if(reading.games.begin(), reading.games.end(), held)) +
                          std::min(reading.fileGames - placed, (playedLeftOut + 1) / 2);
    reading.unknownResults =
        int(std::count_if(reading.games.begin(), reading.games.end(),
                          [](const ReadGame& game) { return game.notPlayedBy != 0; }));
    return reading;
}

} // namespace

MatchdayReading ReadMatchday(const std::vector<Entry>& day) {
    return Matchday(day).Read();
}

} // namespace footistik
