#pragma once

#include "ChampionshipPage.h"

#include <vector>

// Page 14: for each team, in the order of the current table, its best and
// worst position of the season on a scale of all positions, the span
// between them as a gradient bar; a table with a cell per position in HTML.
class TPositionSpansPage : public TChampionshipPage {
public:
    using TChampionshipPage::TChampionshipPage;

    void Paint(TCanvas& canvas, int& x, int& y) override;
    void WriteHTML() override;

    struct Row {
        int position = 0; // in the current table
        int team = 0;
        int best = 0;
        int worst = 0;
    };
    // The teams of the current table that are neither excluded nor
    // withdrawn without a score, first to last.
    std::vector<Row> Rows() const;
};
