#pragma once

#include <QString>

#include <array>
#include <set>
#include <string>
#include <vector>

class TLeagueDataExpanded;

// A player listed under his team: his name, his count and the matchdays it
// happened on.
struct TListedPlayer {
    QString name;
    int count = 0;
    std::set<int> matchdays;
};

// Per venue (1 all, 2 home, 3 away games) and team, the players of a count
// kept in a list by a computation; teams excluded or withdrawn without a
// score keep an empty list.
class TTeamPlayerLists {
public:
    TTeamPlayerLists(TLeagueDataExpanded& league, int teams);

    // One more for the player of a team on a matchday, in all games and in
    // the venue of its side (1 home, 2 away).
    void Add(int side, int team, int player, int matchday);
    // Turns the counts into the lists: every player with a count above 0
    // (bestOnly: those with the team's largest count), ordered by name
    // (accented letters folded to plain ones), descending or not.
    void Close(bool bestOnly, bool descending);

    const std::vector<TListedPlayer>& List(int venue, int team) const;
    bool Expelled(int team) const { return expelled_[std::size_t(team - 1)]; }
    // Nothing was counted at all.
    bool Empty() const { return empty_; }
    // The counts of the listed players of a venue.
    int Total(int venue) const;

private:
    struct Counted {
        int count = 0;
        std::set<int> matchdays;
    };
    TLeagueDataExpanded& league_;
    int teams_ = 0;
    bool empty_ = true;
    std::vector<bool> expelled_;
    // [venue - 1][team - 1], by player number
    std::array<std::vector<std::vector<Counted>>, 3> counts_;
    std::array<std::vector<std::vector<TListedPlayer>>, 3> lists_;
};
