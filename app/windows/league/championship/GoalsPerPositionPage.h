#pragma once

#include "ChampionshipPage.h"

// Page 6: the goals of the league by the scorer's position (goalkeeper,
// defender, midfield, forward) as a chart with each value's share, a table
// in HTML. A goal of a player without a position counts in the total only.
class TGoalsPerPositionPage : public TChampionshipPage {
public:
    using TChampionshipPage::TChampionshipPage;

    void Paint(TCanvas& canvas, int& x, int& y) override;
    void WriteHTML() override;
};
