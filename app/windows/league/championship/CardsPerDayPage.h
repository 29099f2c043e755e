#pragma once

#include "ChampionshipPage.h"

// Page 10: the yellow and the red cards of each played matchday as two
// lines drawn point by point, each ended by the picture of its card; a
// table of matchdays in HTML.
class TCardsPerDayPage : public TChampionshipPage {
public:
    using TChampionshipPage::TChampionshipPage;

    void Paint(TCanvas& canvas, int& x, int& y) override;
    void WriteHTML() override;
};
