#pragma once

#include "TeamPage.h"

#include <QString>

#include <vector>

// Page 11, the next matches: the team's games of the matchdays after the
// last played one, then its played matchdays' games still without a score.
class TTeamNextMatchesPage : public TTeamPage {
public:
    using TTeamPage::TTeamPage;

    void Paint(TCanvas& canvas, int& x, int& y) override;
    void WriteHTML() override;

    struct Row : TTeamGame {
        bool expelled = false; // the opponent was excluded from the league
    };
    // The coming matchdays of the venue.
    std::vector<Row> NextRows() const;
    // The played matchdays whose game has no score, whatever the venue.
    std::vector<Row> DelayedRows() const;

private:
    Row MakeRow(int matchday) const;
    bool DelayedShown() const;
    void PaintDelayed(TCanvas& canvas, int& y);
};
