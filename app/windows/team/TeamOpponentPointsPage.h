#pragma once

#include "TeamPage.h"

#include <QString>

#include <vector>

// Page 24, the points against each opponent: for every other team, the
// points the team won against it out of the points at stake, with the
// share, or why there is none (expelled, withdrawn, not played).
class TTeamOpponentPointsPage : public TTeamPage {
public:
    using TTeamPage::TTeamPage;

    void Paint(TCanvas& canvas, int& x, int& y) override;
    void WriteHTML() override;
    bool HasText() const override { return true; }
    void WriteText() override;

    enum class State { Points, Expelled, Withdrawal, NotPlayed };
    struct Row {
        int team = 0;
        QString name;
        State state = State::Points;
        int won = 0;
        int atStake = 0;
        QString share; // the percentage's number, of the points state
    };
    // The opponents in the window's team order.
    std::vector<Row> Rows() const;

private:
    QString StateText(State state) const;
};
