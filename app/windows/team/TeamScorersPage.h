#pragma once

#include "TeamPage.h"

#include <QString>

#include <vector>

// Page 23, the scorers: the team's scorers ranked by goals with their share
// of the team's goals and the matchdays they scored on, a ball per goal,
// then the same for the penalties when the team scored any.
class TTeamScorersPage : public TTeamPage {
public:
    using TTeamPage::TTeamPage;

    void Paint(TCanvas& canvas, int& x, int& y) override;
    void WriteHTML() override;

    struct Day {
        int matchday = 0;
        int goals = 0;
    };
    struct Row {
        QString name;
        int goals = 0;
        bool shown = true; // the count is written on the page
        QString share;     // the share's number; empty when the team has no goal
        std::vector<Day> days;
    };
    // The scorers (penalties: the penalty scorers) of the venue, most first.
    std::vector<Row> Rows(bool penalties) const;
    // "(ordinal, ordinal (2), ...)" of a row's matchdays.
    QString DayList(const Row& row) const;

private:
    QString DayText(const Day& day) const;
    void PaintBalls(TCanvas& canvas, int x, int y, int goals, int area) const;
    void PaintScorers(TCanvas& canvas, int& y, const std::vector<Row>& rows);
    void PaintPenalties(TCanvas& canvas, int& y, const std::vector<Row>& rows);
    int BallSize() const;
};
