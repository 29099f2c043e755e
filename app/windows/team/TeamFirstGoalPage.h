#pragma once

#include "TeamPage.h"

#include "TeamGoalDistributionPage.h"

// Page 15, the first goal: how the team's games ended when it scored the
// first goal and when the opponent did, each a count and a results chart.
class TTeamFirstGoalPage : public TTeamPage {
public:
    using TTeamPage::TTeamPage;

    void Paint(TCanvas& canvas, int& x, int& y) override;
    void WriteHTML() override;

    // Games whose first goal was the team's (1) or the opponent's (2).
    int Games(int first) const;
    // Wins, draws and losses of those games.
    std::vector<TTeamGoalDistributionPage::Bar> Results(int first) const;
};
