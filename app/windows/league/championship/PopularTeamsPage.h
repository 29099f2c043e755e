#pragma once

#include "ChampionshipPage.h"

#include <vector>

// Page 9: for each team, how many teams had their biggest home crowd against
// it, as a chart, then the list of those teams; a table in HTML.
class TPopularTeamsPage : public TChampionshipPage {
public:
    using TChampionshipPage::TChampionshipPage;

    void Paint(TCanvas& canvas, int& x, int& y) override;
    void WriteHTML() override;

    struct Row {
        int team = 0;
        int count = 0;
        std::vector<int> hosts; // in team order
    };
    // The teams that drew at least one biggest home crowd, most first, ties
    // in team order.
    std::vector<Row> Rows() const;
};
