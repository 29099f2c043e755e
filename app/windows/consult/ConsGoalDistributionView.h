#pragma once

#include "ConsView.h"

#include <QString>

#include <vector>

// View 9 of the consultation window: the matchday's goals over six equal
// periods of a game and the added time of each half, as a chart and as a
// list.
class TConsGoalDistributionView : public TConsView {
public:
    using TConsView::TConsView;

    void Paint(platform::TCanvas& canvas, int& x, int& y) override;
    void WriteText() override;
    void WriteHTML(const QString& fileName) override;

    // The bins shown, in the order of a game: 1, 2, 3, 7, 4, 5, 6, 8, the
    // added-time bins 7 and 8 only when they hold goals.
    std::vector<int> ShownBins() const;

private:
    int FirstMinute(int bin) const;
    int LastMinute(int bin) const;
    // "first - last" for a period, "Extra time" for an added-time bin.
    QString Label(int bin) const;
};
