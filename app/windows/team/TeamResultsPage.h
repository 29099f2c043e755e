#pragma once

#include "TeamPage.h"

#include <QColor>
#include <QString>

#include <set>
#include <vector>

// Page 2, the results: the team's games matchday by matchday (matchday,
// date, both sides with their places before the game, score, remarks), the
// team's name in the colour of its result, a colour legend and the team's
// best win and worst loss.
class TTeamResultsPage : public TTeamPage {
public:
    using TTeamPage::TTeamPage;

    void Paint(TCanvas& canvas, int& x, int& y) override;
    void WriteHTML() override;
    bool HasText() const override { return true; }
    void WriteText() override;

    // One listed matchday as every output shows it.
    struct Row {
        int matchday = 0;
        QString label;
        QString date;
        bool exempt = false;  // no game that matchday
        bool fixture = false; // a game exists and its opponent is not excluded
        bool scored = false;  // ... with a score
        bool teamAtHome = false;
        QString home;
        QString away;
        int result = 0;             // the team's: 1 win, 2 draw, 3 loss; 0 not played
        bool noFixtureText = false; // the home side is an "exempt" or withdrawal text
        int homePlace = 0;          // places before the game; 0 none
        int awayPlace = 0;
        int homeGoals = 0;
        int awayGoals = 0;
        bool overturned = false;
        bool forfeited = false;
    };
    // The listed matchdays: those of the window's venue up to the team's
    // withdrawal, or every played matchday.
    std::vector<Row> Rows(bool everyMatchday = false) const;
    QString WithdrawalSentence() const;
    // "Best win: " or "Worst loss: " with its sentence; empty without one.
    QString ExtremeSentence(const std::set<int>& days) const;
    // The games of a best win or worst loss: "%s (%s)" with the opponent and
    // the matchday, joined by ", ".
    QString ExtremeGames(const std::set<int>& days) const;

private:
    bool PlacesShown() const;
    QColor ResultColour(int result) const;
    QString ScoreText(int matchday) const;
};
