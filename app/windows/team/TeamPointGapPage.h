#pragma once

#include "TeamPage.h"

#include <vector>

// Page 10, the point gap: after each matchday, the team's points less those
// of the team ranked N in the venue's table, drawn as a line around zero;
// the HTML export lists the gaps.
class TTeamPointGapPage : public TTeamPage {
public:
    using TTeamPage::TTeamPage;

    void Paint(TCanvas& canvas, int& x, int& y) override;
    void WriteHTML() override;

    // The gaps of the matchdays before the team's withdrawal.
    std::vector<int> Gaps() const;
    // The points of a win of the venue, the axis' step; 1 for a league
    // that gives no points for a win.
    int Step() const;
};
