#pragma once

#include "ChampionshipPage.h"

// Page 11: the home wins, draws and away wins of each played matchday as
// three lines drawn point by point, with an optional caption; a table with
// the columns 1, X and 2 in HTML.
class TResultsProgressionPage : public TChampionshipPage {
public:
    using TChampionshipPage::TChampionshipPage;

    void Paint(TCanvas& canvas, int& x, int& y) override;
    void WriteHTML() override;
};
