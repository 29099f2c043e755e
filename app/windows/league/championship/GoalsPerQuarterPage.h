#pragma once

#include "ChampionshipPage.h"

#include <QString>

// Page 5: the goals of the league by quarter of an hour of the game, the
// added time of each half as an extra bar after its last quarter, then the
// goals of the first half and the best and worst quarters; two tables in
// HTML.
class TGoalsPerQuarterPage : public TChampionshipPage {
public:
    using TChampionshipPage::TChampionshipPage;

    void Paint(TCanvas& canvas, int& x, int& y) override;
    void WriteHTML() override;

    // Slots 1..6 are the quarters, 7 and 8 the added time of the halves, in
    // the order they are shown.
    static constexpr int SlotOrder[8] = {1, 2, 3, 7, 4, 5, 6, 8};
    // The quarter (1..6) with the most and with the fewest goals; ties keep
    // the earlier quarter.
    int BestQuarter() const;
    int WorstQuarter() const;
    // "1 - 15" for quarter 1 of a 90-minute game.
    int FirstMinute(int quarter) const;
    int LastMinute(int quarter) const;
    // The total of goals and the share of the first half.
    QString GoalsLine() const;

private:
    int Slot(int k) const;
};
