#pragma once

#include "Canvas.h"

class TCardsPerTeamRanking;
class TFenetreMDI;

// The chart of the cards per team window: for the yellow or the red cards,
// a row per team in the league's display order, a cell per played matchday
// coloured by its cards (grey for a game not played, crossed for a game of
// the other venue) and the row's total; as a page and as HTML.
class TCardsChart {
public:
    TCardsChart(TFenetreMDI& window, const TCardsPerTeamRanking& ranking, int colour, int venue)
        : window_(window), ranking_(ranking), colour_(colour), venue_(venue) {}

    void Paint(platform::TCanvas& canvas, int& x, int& y);
    // Between BeginHTMLFile and EndHTMLFile: registers its classes first.
    void WriteHTML();

    // The cell of a team on a matchday belongs to the venue shown.
    bool OfVenue(int team, int matchday) const;
    // The cards of the cell, -1 for a game not played.
    int Value(int team, int matchday) const;
    // The cards of a team's cells of the venue, counting those above 0.
    int Total(int team) const;

private:
    std::vector<int> Teams() const;

    TFenetreMDI& window_;
    const TCardsPerTeamRanking& ranking_;
    int colour_;
    int venue_;
};
