#pragma once

#include "ChampionshipPage.h"

#include <QImage>

// Page 4: the goals of each played matchday as a line drawn point by point,
// the penalty goals as a second line, the highest and lowest complete
// matchdays marked, the last matchday with the plain marker and its count;
// a table of matchdays in HTML.
class TGoalsPerDayPage : public TChampionshipPage {
public:
    using TChampionshipPage::TChampionshipPage;

    void Paint(TCanvas& canvas, int& x, int& y) override;
    void WriteHTML() override;

    // The marker of the highest matchday: the coloured marker of the
    // settings' curve 1 colour, the plain marker (20) for any other colour.
    static int MaximumMarker(std::uint32_t curveColour);
};
