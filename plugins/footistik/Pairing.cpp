#include "Pairing.h"

#include <algorithm>
#include <bit>
#include <climits>

namespace footistik {

namespace {

// The ways weighed for one matchday, and the largest group of linked teams
// weighed: garbage may link a whole matchday into groups with more ways
// than an import can weigh.
constexpr long searchLimit = 20000;
constexpr std::size_t largestGroup = 12;
constexpr int unassigned = -2;
// A way's cost: the entries it takes as damaged, then, between ways taking
// as many, its teams without game, which a calendar has only for an odd
// number of teams (more than the 255 teams a file holds).
constexpr int damagedCost = 256;

class Explanations {
public:
    explicit Explanations(const std::vector<Entry>& day)
        : day_(day), n_(int(day.size())), namedBy_(day.size() + 1),
          assigned_(day.size() + 1, unassigned), common_(day.size() + 1, 0) {
        pairing_.named.assign(day.size() + 1, 0);
        pairing_.partner.assign(day.size() + 1, 0);
        // An entry names its opponent by the low byte of its field; none of
        // the league, or its own team, names no team.
        for (int team = 1; team <= n_; ++team) {
            const int opponent = (EntryOf(team).opponent & 0xFF) + 1;
            if (opponent <= n_ && opponent != team) {
                pairing_.named[std::size_t(team)] = opponent;
                namedBy_[std::size_t(opponent)].push_back(team);
            }
        }
    }

    Pairing Explain();

private:
    const Entry& EntryOf(int team) const { return day_[std::size_t(team - 1)]; }
    int Named(int team) const { return pairing_.named[std::size_t(team)]; }
    // The entry of a team without game, as the file writes it.
    bool Resting(int team) const {
        const Entry& entry = EntryOf(team);
        return entry.home == 0 && entry.played == 0 && entry.opponent == n_ - team - 1 &&
               entry.goals == 0 && entry.goalsAgainst == 0;
    }
    // Two entries naming each other that tell one game: one at home, both
    // played or both not, the goals of one those against the other.
    bool Agree(int first, int second) const {
        const Entry& a = EntryOf(first);
        const Entry& b = EntryOf(second);
        if ((a.home != 0) == (b.home != 0) || (a.played != 0) != (b.played != 0))
            return false;
        return a.played == 0 || ((a.goals & 0xFF) == (b.goalsAgainst & 0xFF) &&
                                 (a.goalsAgainst & 0xFF) == (b.goals & 0xFF));
    }
    // The entries a game of `first` and `second` takes as damaged: both
    // where neither names the other.
    int Damaged(int first, int second) const {
        const int damaged = (Named(first) != second) + (Named(second) != first);
        return damaged == 0 && !Agree(first, second) ? 1 : damaged;
    }
    // The teams linked to `team` by what their entries name.
    std::vector<int> Group(int team, std::vector<bool>& grouped) const;
    void ExplainGroup(const std::vector<int>& group);
    int Partner(int team) const { return pairing_.partner[std::size_t(team)]; }
    // A team the ways found leave without game whose entry, not written as
    // such, names a team of a game: the entry claims that game, which two
    // others tell, and the three teams are contradicted. The fewest entries
    // taken as damaged would hold a game two entries damaged alike tell
    // over the one they took. But a claim that one bit flipped in a resting
    // team's entry makes weighs less than two entries damaged alike: a game
    // both of whose entries name each other with one score, neither written
    // as a resting team's (which one flip elsewhere could pair), stands
    // against it.
    void ContradictClaimedGames(const std::vector<int>& group);
    // Whether the entry of `team` differs from a resting team's, as the
    // file writes it, by one bit.
    bool OneBitFromResting(int team) const;
    // The ways of pairing the teams of `group` still unassigned, `cost` that
    // of the teams assigned so far.
    void Search(const std::vector<int>& group, int cost);
    void Assign(int team, int partner) { assigned_[std::size_t(team)] = partner; }

    const std::vector<Entry>& day_;
    int n_;
    std::vector<std::vector<int>> namedBy_;
    Pairing pairing_;
    std::vector<int> assigned_;
    // What every cheapest way found so far gives each team.
    std::vector<int> common_;
    int cheapest_ = INT_MAX;
    long steps_ = 0;
};

std::vector<int> Explanations::Group(int team, std::vector<bool>& grouped) const {
    std::vector<int> group{team};
    grouped[std::size_t(team)] = true;
    for (std::size_t next = 0; next < group.size(); ++next) {
        const int member = group[next];
        std::vector<int> linked = namedBy_[std::size_t(member)];
        if (Named(member) != 0)
            linked.push_back(Named(member));
        for (const int other : linked)
            if (!grouped[std::size_t(other)]) {
                grouped[std::size_t(other)] = true;
                group.push_back(other);
            }
    }
    std::sort(group.begin(), group.end());
    return group;
}

void Explanations::Search(const std::vector<int>& group, int cost) {
    if (++steps_ > searchLimit || cost > cheapest_)
        return;
    const auto next = std::find_if(group.begin(), group.end(), [this](int team) {
        return assigned_[std::size_t(team)] == unassigned;
    });
    if (next == group.end()) {
        for (const int team : group) {
            int& common = common_[std::size_t(team)];
            if (cost < cheapest_)
                common = assigned_[std::size_t(team)];
            else if (common != assigned_[std::size_t(team)])
                common = contradicted;
        }
        cheapest_ = cost;
        return;
    }
    const int team = *next;
    // The team its entry names first, so that a sound matchday is found at
    // once and bounds the other ways.
    const auto pairWith = [&](int opponent) {
        Assign(team, opponent);
        Assign(opponent, team);
        Search(group, cost + Damaged(team, opponent) * damagedCost);
        Assign(opponent, unassigned);
    };
    const int named = Named(team);
    if (named != 0 && assigned_[std::size_t(named)] == unassigned)
        pairWith(named);
    for (auto other = next + 1; other != group.end(); ++other)
        if (*other != named && assigned_[std::size_t(*other)] == unassigned)
            pairWith(*other);
    Assign(team, 0);
    Search(group, cost + (Resting(team) ? 0 : damagedCost) + 1);
    Assign(team, unassigned);
}

void Explanations::ExplainGroup(const std::vector<int>& group) {
    cheapest_ = INT_MAX;
    const bool weighable = group.size() <= largestGroup;
    if (weighable)
        Search(group, 0);
    const bool weighed = weighable && steps_ <= searchLimit;
    for (const int team : group)
        pairing_.partner[std::size_t(team)] = weighed ? common_[std::size_t(team)] : contradicted;
    ContradictClaimedGames(group);
    Contradiction contradiction;
    for (const int team : group)
        if (pairing_.partner[std::size_t(team)] == contradicted)
            contradiction.claims.emplace_back(team, Named(team));
    if (!contradiction.claims.empty())
        pairing_.contradictions.push_back(contradiction);
}

bool Explanations::OneBitFromResting(int team) const {
    const Entry& entry = EntryOf(team);
    const Entry resting{0, 0, n_ - team - 1, 0, 0};
    int bits = 0;
    for (const auto field :
         {&Entry::home, &Entry::played, &Entry::opponent, &Entry::goals, &Entry::goalsAgainst})
        bits += std::popcount(quint32(entry.*field ^ resting.*field));
    return bits == 1;
}

void Explanations::ContradictClaimedGames(const std::vector<int>& group) {
    std::vector<int> claimed;
    for (const int team : group) {
        const int named = Named(team);
        if (Partner(team) != 0 || Resting(team) || named == 0 || Partner(named) <= 0)
            continue;
        // A game both of whose entries name each other with one score, each
        // telling more than a resting team's entry would, stands against a
        // resting team's entry with one bit flipped.
        const int partner = Partner(named);
        if (OneBitFromResting(team) && Named(named) == partner && Named(partner) == named &&
            Agree(named, partner) && !Resting(named) && !Resting(partner))
            continue;
        claimed.insert(claimed.end(), {team, named, partner});
    }
    for (const int team : claimed)
        pairing_.partner[std::size_t(team)] = contradicted;
}

Pairing Explanations::Explain() {
    std::vector<bool> grouped(std::size_t(n_) + 1, false);
    for (int team = 1; team <= n_; ++team)
        if (!grouped[std::size_t(team)])
            ExplainGroup(Group(team, grouped));
    return pairing_;
}

} // namespace

Pairing PairTeams(const std::vector<Entry>& day) {
    return Explanations(day).Explain();
}

} // namespace footistik
