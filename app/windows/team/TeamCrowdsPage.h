#pragma once

#include "TeamPage.h"

#include <QString>

#include <vector>

class TLanguage;

// Page 4, the crowds: the crowd of each of the team's games as a chart of
// the matchdays, then the total and the average; the exports list the
// matchdays with their crowds.
class TTeamCrowdsPage : public TTeamPage {
public:
    using TTeamPage::TTeamPage;

    void Paint(TCanvas& canvas, int& x, int& y) override;
    void WriteHTML() override;
    bool HasText() const override { return true; }
    void WriteText() override;

    // A listed matchday: its game and what its crowd cell shows.
    struct Row : TTeamGame {
        bool played = false;
        int crowd = 0;
        QString crowdText; // the number, "Withdrawal", "Unknown" or nothing
        bool counted = false;
        bool forfeit = false; // decided by a withdrawal, without a crowd
    };
    std::vector<Row> Rows() const;
    // The venue's total crowd.
    int Total() const;
    // "%s spectators, on average %s spectators/match." of a total over a
    // number of crowds; empty without a crowd counted.
    static QString Summary(const TLanguage& language, int total, int count);

private:
    // The matchday the team's withdrawal applies from; 0 when it has none.
    int WithdrawalLine() const;
};
