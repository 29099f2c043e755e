#pragma once

#include "TeamPage.h"

#include <QString>

#include <vector>

// Page 18, the passes: the team's players ranked by their passes that led
// to a goal, equal counts sharing a rank.
class TTeamPassesPage : public TTeamPage {
public:
    using TTeamPage::TTeamPage;

    void Paint(TCanvas& canvas, int& x, int& y) override;
    void WriteHTML() override;

    struct Row {
        QString name;
        int passes = 0;
        bool shown = true; // rank and count written
    };
    // The players with a pass, best first, at most the assist entries of a side.
    std::vector<Row> Rows() const;
};
