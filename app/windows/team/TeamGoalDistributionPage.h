#pragma once

#include "TeamPage.h"

#include <QString>

#include <vector>

// Pages 12, 13 and 14, the distribution of goals: the team's goals per
// scorer position, and its goals scored and conceded per quarter of an
// hour with the first half's share, each a bar chart or "None".
class TTeamGoalDistributionPage : public TTeamPage {
public:
    using TTeamPage::TTeamPage;

    void Paint(TCanvas& canvas, int& x, int& y) override;
    void WriteHTML() override;

    struct Bar {
        QString label;
        int count = 0;
    };
    // The bars of the page for the venue: four positions, or six periods
    // and the added time when it has goals.
    std::vector<Bar> Bars() const;
    // "%d, %d (%s %%) during the 1st half." of the period pages.
    QString HalfSentence() const;

private:
    bool PositionPage() const;
    // 1 goals scored, 2 goals conceded.
    int Direction() const;
    int Sum() const;
};

// Draws bars with a shared chart set-up of the team window: one bar a line
// high, the largest ten lines long, the shares of the total on the bars when
// asked. y ends a line below the chart.
void PaintTeamBars(TStatistiquesEquipe& window, TCanvas& canvas,
                   const std::vector<TTeamGoalDistributionPage::Bar>& bars, bool shares, int& y);
// The HTML rows of bars, each count in the class of the smallest count, the
// largest or the others (class indexes of the window's list).
std::string TeamBarsHTML(TStatistiquesEquipe& window,
                         const std::vector<TTeamGoalDistributionPage::Bar>& bars,
                         std::size_t labelClass, std::size_t smallestClass, int smallest,
                         int largest);
