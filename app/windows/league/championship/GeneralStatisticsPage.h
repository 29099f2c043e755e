#pragma once

#include "ChampionshipPage.h"

#include <QString>
#include <QStringList>

// The general statistics page: results counts and shares, postponed games,
// goals and their average, the matchdays with the most and the fewest goals,
// missed penalties, spectators, cards, excluded and withdrawn teams, penalty
// and bonus points. Shares and averages are 0 for a season without a
// counted game.
class TGeneralStatisticsPage : public TChampionshipPage {
public:
    using TChampionshipPage::TChampionshipPage;

    void Paint(TCanvas& canvas, int& x, int& y) override;
    void WriteHTML() override;

    // The lines as both outputs show them; empty where the page has none.
    QString ResultCount(int k) const;
    QString ResultShare(int k) const;
    QString PostponedLine() const;
    QString GoalsLine() const;
    // Whether the line of the matchdays with the most (or the fewest) goals
    // shows: from the second played matchday, the fewest only once a
    // matchday is complete.
    bool ShowsGoalDays(bool most) const;
    QString GoalDaysText(bool most) const;
    QString MissedPenaltiesLine() const;
    QString CrowdsLine() const;
    // The count and the rest of the line of a card kind (1 yellow, 2 red);
    // without a card the whole line is the rest.
    QString CardCount(int kind) const;
    QString CardLine(int kind) const;
    QString ExcludedLine() const;
    QStringList WithdrawalLines() const;
    QStringList PointsLines() const;
};
