#pragma once

#include "ChampionshipPage.h"

// Page 8: the biggest crowds of single games, largest first, as a chart
// labelled with the teams and the matchday; a list of games in HTML.
class TBiggestCrowdsPage : public TChampionshipPage {
public:
    using TChampionshipPage::TChampionshipPage;

    void Paint(TCanvas& canvas, int& x, int& y) override;
    void WriteHTML() override;
};
