#pragma once

#include "ConsData.h"
#include "ConsView.h"

#include <QString>

// View 8 of the consultation window: for each player position the best mark
// of the matchday and the players who received it, with their teams.
class TConsBestPlayersView : public TConsView {
public:
    using TConsView::TConsView;

    void Paint(platform::TCanvas& canvas, int& x, int& y) override;
    void WriteText() override;
    void WriteHTML(const QString& fileName) override;

    // The best mark of the position on the league's scale; "0" for none.
    QString MarkText(int position) const;

private:
    QString PositionText(int position) const;
    QString PlayerText(const TConsBestPlayer& player) const;
    void PaintPositionBlock(platform::TCanvas& canvas, int position, int x, int& y, int markX);
};
