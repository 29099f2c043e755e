#pragma once

#include "TeamPage.h"

#include <QString>

#include <vector>

// Page 17, the players and substitutions: how many players the team used
// and brought on, every player who appeared with his minutes and games
// (bold when he played every minute), and who was replaced by whom.
class TTeamPlayersPage : public TTeamPage {
public:
    using TTeamPage::TTeamPage;

    void Paint(TCanvas& canvas, int& x, int& y) override;
    void WriteHTML() override;

    struct Row {
        QString name;
        int minutes = 0;
        int started = 0;
        int cameOn = 0;
        bool allMatches = false; // every minute of every counted game
    };
    // The players who appeared, most minutes first (equal minutes in
    // player-number order).
    std::vector<Row> Rows() const;
    QString PlayersLine() const;
    // The substitutes line with the average of substitutions per counted
    // game; without a counted game, no average.
    QString SubstitutesLine() const;
    // The venue's games with a score.
    int CountedGames() const;

private:
    struct Crossing {
        std::vector<int> off; // players who went off, in name order
        std::vector<int> on;  // players who came on, in name order
        int largest = 0;
    };
    Crossing Substitutions() const;
    int SubstituteCount() const;
    int SubstitutionCount() const;
    void PaintTable(TCanvas& canvas, int& y, const std::vector<Row>& rows, bool& legend);
    void PaintSubstitutions(TCanvas& canvas, int& y);
};
