#pragma once

#include "ChampionshipPage.h"

// Page 7: the crowd of each played matchday as a chart, a list of
// matchdays in HTML.
class TCrowdsPerDayPage : public TChampionshipPage {
public:
    using TChampionshipPage::TChampionshipPage;

    void Paint(TCanvas& canvas, int& x, int& y) override;
    void WriteHTML() override;
};
