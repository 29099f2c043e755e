#pragma once

#include "TeamPage.h"

#include <QString>

#include <array>

// Page 1, the general information: the team's places in the league, attack
// and defence tables with its cup and animated pictures, its wins, draws,
// losses and goals with a square for each, its penalties and postponed
// games; a withdrawn team's page is its withdrawal sentence.
class TTeamGeneralPage : public TTeamPage {
public:
    using TTeamPage::TTeamPage;

    void Paint(TCanvas& canvas, int& x, int& y) override;
    void WriteHTML() override;
    bool HasText() const override { return true; }
    void WriteText() override;

private:
    QString WithdrawalSentence() const;
    // The places after the last played matchday: league, attack, defence.
    std::array<int, 3> Places() const;
    QString CountSentence(int count, int noneText, int oneText, int manyText) const;
    QString PenaltiesScored() const;
    QString PenaltiesConceded() const;
    QString MissedPenalties() const;
    QString PostponedGames() const;
    bool Animates() const;
    void PaintRanking(TCanvas& canvas, int& x, int& y);
    void PaintCounts(TCanvas& canvas, int& y, const std::array<int, 3>& labels,
                     const std::array<int, 3>& counts, const std::array<int, 3>& colours, int rows,
                     bool rightAligned);
    void PaintSentence(TCanvas& canvas, int x, int& y, const QString& text, int lines);
};
