#pragma once

#include "ConsData.h"
#include "ConsView.h"

#include <QString>
#include <QStringList>

// Views 4 to 7 of the consultation window: team by team in the league's
// display order, the scorers, the yellow cards, the red cards or the pass
// givers of the matchday, or the team's game status when it has none.
class TConsTeamEventsView : public TConsView {
public:
    enum Events { Scorers, YellowCards, RedCards, Passes };
    TConsTeamEventsView(TCons& window, Events events) : TConsView(window), events_(events) {}

    void Paint(platform::TCanvas& canvas, int& x, int& y) override;
    void WriteText() override;
    void WriteHTML(const QString& fileName) override;

    // The slot's lines: one per run of goals of a scorer, per card shown or
    // per run of passes of a giver ("Name (3)", with a blank after it in the
    // exports). Empty when the slot shows its status instead.
    QStringList Lines(int slot, bool exported) const;
    // The status the slot shows in place of lines ("none" by default).
    QString StatusText(int slot) const;

private:
    QString ScorerRun(const std::vector<TConsGoal>& goals, std::size_t& next) const;
    QString KindText(int kind) const;
    bool Struck(int slot) const;
    // The slot of the team at position i of the display order; 0 for none.
    int SlotAt(int position) const;

    Events events_;
};
