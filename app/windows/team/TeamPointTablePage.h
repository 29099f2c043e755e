#pragma once

#include "TeamPage.h"

#include <QString>

#include <vector>

// Page 16, the point table: the team's players ranked by their average
// mark, equal marks sharing a rank, goalkeepers in bold.
class TTeamPointTablePage : public TTeamPage {
public:
    using TTeamPage::TTeamPage;

    void Paint(TCanvas& canvas, int& x, int& y) override;
    void WriteHTML() override;

    struct Row {
        QString name;
        bool goalkeeper = false;
        double mark = 0;
        QString markText;
        bool newRank = true; // its mark text differs from the row above
    };
    // The players with a mark that counts, best first.
    std::vector<Row> Rows() const;
};
