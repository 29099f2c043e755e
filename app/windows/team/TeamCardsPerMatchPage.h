#pragma once

#include "TeamPage.h"

#include <QString>

#include <vector>

// Page 19, the cards per match: the team's yellow and red card totals with
// their average per game, then the yellow and red cards of each game as
// two curves with the opponents below and the keys.
class TTeamCardsPerMatchPage : public TTeamPage {
public:
    using TTeamPage::TTeamPage;

    void Paint(TCanvas& canvas, int& x, int& y) override;
    void WriteHTML() override;

    // The venue's games, by matchday.
    std::vector<int> Matchdays() const;
    // "(%s cards/match)" of a total over the venue's games; empty without
    // a card or a game.
    QString Average(int total) const;

private:
    int Games() const;
    // The largest yellow (kind 0) or red (kind 1) count of one game.
    int Most(int kind) const;
    void PaintChart(TCanvas& canvas, int& y);
};
