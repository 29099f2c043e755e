#pragma once

#include "PlayerPage.h"

// Page 4 of the player statistics window: the player's marks match by match,
// their average (or their total where the league averages none) and a chart;
// in HTML a table of the marked matchdays with the extremes marked.
class TPlayerMarksPage : public TPlayerPage {
public:
    using TPlayerPage::TPlayerPage;

    void Paint(TCanvas& canvas, int& x, int& y) override;
    void WriteHTML() override;

private:
    // "Average mark:" or "Total:", the mark and the match count (empty
    // without the average rule).
    QString Caption() const;
    QString Value() const;
    QString MatchCount() const;
};
