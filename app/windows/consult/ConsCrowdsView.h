#pragma once

#include "ConsView.h"

#include <QString>

// View 3 of the consultation window: the spectators of the matchday's games
// as a chart with the total and the average; the exports list each game with
// its date and crowd, the teams without a game and the same total line.
class TConsCrowdsView : public TConsView {
public:
    using TConsView::TConsView;

    void Paint(platform::TCanvas& canvas, int& x, int& y) override;
    void WriteText() override;
    void WriteHTML(const QString& fileName) override;

    // A game the view lists: neither team excluded, not forfeited.
    bool IsShown(int position) const;
    // "n spectators (m spectators/match)." over the games with a crowd.
    QString TotalLine() const;
    // The teams without a game and the opponents of excluded teams; empty
    // when every game is shown and the teams are an even number.
    QString ExemptLine() const;

private:
    int Crowd(int position) const;
    // The date column of the game: its day and month at the first game and
    // where the day changes, empty otherwise.
    QString DateText(int position) const;
};
