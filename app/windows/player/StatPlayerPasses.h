#pragma once

#include "PlayerPage.h"

// Page 5 of the player statistics window: the passes that led to a goal,
// as a total and a chart per matchday, and in HTML a table of matchdays.
class TStatPlayerPasses : public TPlayerPage {
public:
    using TPlayerPage::TPlayerPage;

    void Paint(TCanvas& canvas, int& x, int& y) override;
    void WriteHTML() override;
};
