#pragma once

#include "FullSeason.h"

#include <map>
#include <QString>
#include <vector>

// The players of each team as the events of a season name them: whoever
// starts, comes on, is booked or scores. A team keeps the 40 players a
// league file holds, those named in the most games first, numbered from 1
// in the order they first appear. A player's position is the line he
// starts in most often (1 goalkeeper, 2 defence, 3 midfield, 4 attack: the
// first line of a formation is the goalkeeper, the second the defence, the
// last the attack and the others midfield); one who never starts takes the
// position of those he replaced most often, and one who only appears booked
// on the bench is a midfielder.
class TTeamSquads {
public:
    explicit TTeamSquads(const TFullSeason& season);

    struct TPlayer {
        QString name;
        int position = 0;
    };
    // The team's kept players, player n at n - 1.
    const std::vector<TPlayer>& Players(const QString& team) const;
    // 0 when the player was not kept.
    int PlayerNumber(const QString& team, const QString& player) const;

private:
    struct TCandidate {
        QString name;
        int games = 0;
        int lastGame = -1;
        std::map<int, int> starts;   // position, count
        std::map<int, int> replaced; // position, count
    };
    TCandidate& Mention(const QString& team, const QString& player, int game);
    void Keep();

    std::map<QString, std::vector<TCandidate>> candidates_;
    std::map<QString, std::vector<TPlayer>> players_;
};
