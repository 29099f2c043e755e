#pragma once

#include "TeamPage.h"

#include <QColor>
#include <QString>

#include <vector>

// Pages 7, 8 and 9, the ranking progressions: the team's place after every
// played matchday in the league, attack and defence tables of the venue, a
// grid of places by matchdays with a marker per matchday coloured by the
// result or the goals, the opponents below and a caption.
class TTeamRankingProgressionPage : public TTeamPage {
public:
    using TTeamPage::TTeamPage;

    void Paint(TCanvas& canvas, int& x, int& y) override;
    void WriteHTML() override;
    bool HasText() const override { return true; }
    void WriteText() override;

    // The team's place after a matchday in the page's table of the venue.
    int Place(int matchday) const;

private:
    enum class Table { League, Attack, Defence };
    Table Shown() const;
    bool Shared(int matchday) const;
    bool OtherVenue(int matchday) const;
    // The team's goals (attack) or goals conceded (defence); -1 not played.
    int Goals(int matchday) const;
    // 1 win, 2 draw, 3 loss, 0 not played.
    int Result(int matchday) const;
    QColor Colour(int group, int item) const;
    QColor GoalColour(int matchday, int goals) const;
    QColor MarkerColour(int matchday) const;
    void PaintZones(TCanvas& canvas, int x, int y, int rowHeight, int width) const;
    void PaintOpponents(TCanvas& canvas, int x, int& y, int columnWidth) const;
    void PaintCaption(TCanvas& canvas, int& y, int columnWidth, int rowHeight) const;
};
