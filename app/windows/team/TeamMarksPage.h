#pragma once

#include "TeamPage.h"

#include <QString>

#include <vector>

// Page 5, the marks: the mark of each of the team's games as a chart of the
// matchdays, then the average mark; the exports list the marked games.
class TTeamMarksPage : public TTeamPage {
public:
    using TTeamPage::TTeamPage;

    void Paint(TCanvas& canvas, int& x, int& y) override;
    void WriteHTML() override;
    bool HasText() const override { return true; }
    void WriteText() override;

    struct Row : TTeamGame {
        double mark = 0;
        QString markText;
    };
    // The venue's games with a mark (a postponed game with 0).
    std::vector<Row> Rows() const;

private:
    QString AverageText() const;
};
