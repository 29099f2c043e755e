#pragma once

#include "PlayerPage.h"

#include <QString>

// Page 2 of the player statistics window: the games and minutes he played
// as starter and substitute, then a column per matchday from the minute he
// came on to the minute he went off, with his goals (and a goalkeeper's
// conceded goals) and cards at their minute, the minutes written above and
// the opponent below; in HTML the same as two tables.
class TPlayerMatchesPage : public TPlayerPage {
public:
    using TPlayerPage::TPlayerPage;

    // "(All: N mn)" when he played every minute of every matchday, else
    // "(N mn)"; empty for the role rows in the first case.
    QString MinutesText(long long minutes, bool total) const;
    bool PlayedEveryMinute() const;

    void Paint(TCanvas& canvas, int& x, int& y) override;
    void WriteHTML() override;

private:
    void PaintHeader(TCanvas& canvas, int x, int& y);
    void PaintChart(TCanvas& canvas, int& y);
};
