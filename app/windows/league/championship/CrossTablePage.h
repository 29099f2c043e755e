#pragma once

#include "ChampionshipPage.h"

#include <QString>

#include <vector>

// Page 13: every game of the season in a table, a row per home team and a
// column per away team: the score of a counted game, the date of a game
// still to play, games won by withdrawal in red. Teams excluded or
// withdrawn without a score have neither row nor column. The only page of
// the window with a text export.
class TCrossTablePage : public TChampionshipPage {
public:
    using TChampionshipPage::TChampionshipPage;

    void Paint(TCanvas& canvas, int& x, int& y) override;
    void WriteHTML() override;
    bool HasText() const override { return true; }
    void WriteText() override;

    // The teams shown, in the window's display order.
    std::vector<int> ShownTeams() const;
    // The score "3-1" of a counted game, else its date "07/03" when known,
    // else nothing.
    QString CellText(int home, int away) const;

private:
    bool Counted(int home, int away) const;
    bool WonByWithdrawal(int home, int away) const;
};
