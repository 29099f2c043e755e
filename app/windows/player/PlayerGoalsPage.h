#pragma once

#include "PlayerPage.h"
#include "PlayerSeason.h"

#include <QString>

// Page 3 of the player statistics window: his goals (the goals conceded
// while he was on the pitch for a goalkeeper): the total by half, the goals
// by kind, a chart of goals per matchday with its opponents and a histogram
// per 15 minutes; in HTML the same as tables.
class TPlayerGoalsPage : public TPlayerPage {
public:
    using TPlayerPage::TPlayerPage;

    void Paint(TCanvas& canvas, int& x, int& y) override;
    void WriteHTML() override;

private:
    struct Measures {
        int space = 0;   // SW
        int unit = 0;    // U
        int row = 0;     // R, the height of a goal row
        int picture = 0; // P
        int column = 0;  // W, a matchday's width
    };
    Measures Measure(TCanvas& canvas) const;
    // The kind's text and picture: penalty, own goal, other.
    const QImage& KindPicture(int kind) const;
    // The goals shown per matchday.
    const std::vector<TPlayerSeason::Event>& GoalsOf(int matchday) const;
    QString Sentence(int goalkeeperText, int otherText) const;

    void PaintTotals(TCanvas& canvas, int x, int& y, const TPlayerSeason::GoalPeriods& counts,
                     const Measures& m);
    void PaintTypes(TCanvas& canvas, int x, int& y, const TPlayerSeason::GoalPeriods& counts,
                    const Measures& m);
    void PaintPerMatchday(TCanvas& canvas, int x, int& y, const Measures& m);
    void PaintPerPeriod(TCanvas& canvas, int& y, const TPlayerSeason::GoalPeriods& counts);
};
