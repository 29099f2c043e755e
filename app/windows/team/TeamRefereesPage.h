#pragma once

#include "TeamPage.h"

#include <QString>

#include <vector>

// Page 27, the referees: the referees of the team's games, the most frequent
// first (equal counts in name order), each with the matchdays he refereed.
class TTeamRefereesPage : public TTeamPage {
public:
    using TTeamPage::TTeamPage;

    void Paint(TCanvas& canvas, int& x, int& y) override;
    void WriteHTML() override;
    bool HasText() const override { return true; }
    void WriteText() override;

    struct Row {
        QString name;
        int games = 0;
        QString matchdays;
    };
    // The referees of the venue's games.
    std::vector<Row> Rows() const;
};
