#pragma once

#include "ChampionshipPage.h"

#include <QString>
#include <QStringList>
#include <vector>

// The outcome of a finished season: the champion, the best attacks and
// defences, the teams of the qualification and relegation zones and, for
// leagues that are not a first division, the excluded and withdrawn teams.
class TOutcomePage : public TChampionshipPage {
public:
    using TChampionshipPage::TChampionshipPage;

    void Paint(TCanvas& canvas, int& x, int& y) override;
    void WriteHTML() override;

private:
    // A caption and its teams, one row each. A relegated team that does not
    // take part is left out in HTML and, outside a first division, leaves
    // an empty row on screen.
    struct Zone {
        QString caption;
        std::vector<int> teams;
        std::vector<bool> takesPart;
    };
    std::vector<Zone> Zones() const;
    QString Names(const std::vector<int>& teams) const;
    QString ExcludedLine() const;
    QStringList WithdrawalLines() const;
};
