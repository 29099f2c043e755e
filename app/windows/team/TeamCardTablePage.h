#pragma once

#include "TeamPage.h"

#include <QString>

#include <vector>

// Pages 20, 21 and 22, the card tables: the team's players by number of
// cards of every colour, yellow cards or red cards, each with the matchdays
// of his cards.
class TTeamCardTablePage : public TTeamPage {
public:
    using TTeamPage::TTeamPage;

    void Paint(TCanvas& canvas, int& x, int& y) override;
    void WriteHTML() override;

    struct Row {
        QString name;
        int cards = 0;
        bool shown = true; // the count is written
        QString matchdays; // ordinals of the matchdays with a card
    };
    // The players with a card of the page's kind, most first.
    std::vector<Row> Rows() const;

private:
    // 3 every card (page 20), 1 yellow (page 21), 2 red (page 22).
    int Kind() const;
};
