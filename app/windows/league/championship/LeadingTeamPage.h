#pragma once

#include "ChampionshipPage.h"

#include <vector>

// The team that led the table after each played matchday, runs of the same
// leader (by name) merged into one band, then the number of matchdays each
// team has led: a chart on screen and on paper, a table in HTML.
class TLeadingTeamPage : public TChampionshipPage {
public:
    using TChampionshipPage::TChampionshipPage;

    void Paint(TCanvas& canvas, int& x, int& y) override;
    void WriteHTML() override;

    struct Run {
        int first = 0; // matchday
        int length = 0;
        int team = 0;
    };
    std::vector<Run> Runs() const;
    // Teams with their lead counts, largest first, ties in team order.
    std::vector<std::pair<int, int>> LeadCounts() const;
};
