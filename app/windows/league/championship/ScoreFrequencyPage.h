#pragma once

#include "ChampionshipPage.h"

#include <QString>

#include <utility>
#include <vector>

// Page 12: how often each score occurred, as a grid of home against away
// goals (home/away option) or as a chart of the scores without the venue,
// then the best results of all games, of home wins and of away wins with
// the games that produced them; tables in HTML.
class TScoreFrequencyPage : public TChampionshipPage {
public:
    using TChampionshipPage::TChampionshipPage;

    void Paint(TCanvas& canvas, int& x, int& y) override;
    void WriteHTML() override;

    // A count as shown: its share of the games played with the percentage
    // option, else the count.
    QString ValueText(int count) const;
    // The scores without the venue in the order 1-0, 1-1, 2-0, 2-1, 2-2...
    // up to the last one that occurred in either orientation, with their
    // counts (0-0 apart).
    struct Score {
        int winner = 0;
        int loser = 0;
        int count = 0;
    };
    std::vector<Score> ScoresUpToLast() const;
    // The games of a best result on one matchday: "Winner - Loser, ...".
    QString RecordGames(int venue, int matchday) const;

private:
    int GamesPlayed() const;
    int Combined(int winner, int loser) const;
    void PaintGrid(TCanvas& canvas, int& y);
    void PaintChart(TCanvas& canvas, int& y);
    void PaintBestResults(TCanvas& canvas, int& y);
    void WriteGridHTML();
    void WriteListHTML();
};
