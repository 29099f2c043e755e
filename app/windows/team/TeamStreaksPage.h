#pragma once

#include "TeamPage.h"

#include <QString>

#include <array>
#include <vector>

// Page 3, the streaks: the team's runs of wins, losses, games without a win
// or a loss, without scoring or conceding and with a goal, each from its
// first to its last matchday with its length and whether it is over, then a
// legend of the two marks.
class TTeamStreaksPage : public TTeamPage {
public:
    using TTeamPage::TTeamPage;

    void Paint(TCanvas& canvas, int& x, int& y) override;
    void WriteHTML() override;
    bool HasText() const override { return true; }
    void WriteText() override;

    // One run as every output writes it.
    struct Run {
        QString first; // ordinal of the first matchday
        QString last;  // "%s matchday: " with the ordinal of the last one
        QString length;
        bool over = false;
    };
    // The sections in page order: caption text and the streak kind shown.
    static constexpr std::array<std::array<int, 2>, 7> Sections{
        {{30404, 1}, {30405, 3}, {30406, 9}, {30407, 10}, {30408, 5}, {30409, 6}, {30410, 7}}};
    // The runs of a streak kind for the window's venue, longest first.
    std::vector<Run> Runs(int kind) const;
};
