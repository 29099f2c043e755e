#pragma once

#include "TeamPage.h"

#include <vector>

// Pages 6, 25 and 26, the progressions: the running total of points, the
// goals scored and the goals conceded in each of the venue's games, as a
// chart and, in HTML, as a list.
class TTeamProgressionPage : public TTeamPage {
public:
    using TTeamPage::TTeamPage;

    void Paint(TCanvas& canvas, int& x, int& y) override;
    void WriteHTML() override;

    // 1 points (page 6), 2 goals scored (page 25), 3 goals conceded (page 26).
    int Kind() const;
    // The venue's values in game order: all games by matchday, home and away
    // games by their number.
    std::vector<int> Values() const;
};
