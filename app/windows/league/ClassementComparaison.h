#pragma once

#include "shell/factory/Param.h"
#include "TableGapComparison.h"
#include "windows/framework/FormMDITmpl.h"

#include <memory>
#include <vector>

// The table gap comparison window (kind 26): the league, attack or defence
// table after a chosen matchday beside the same table of the previous
// season after the same matchday, team by team, with the gap between the
// two values. The popup picks the table and the matchday.
class TFicheClassementComparaison : public TFormMDITmpl {
public:
    static constexpr int Kind = 26;
    enum Item : int { LeagueItem = 100, AttackItem = 101, DefenseItem = 102, MatchdayMenu = 103 };

    explicit TFicheClassementComparaison(const TWindowServices& services);
    ~TFicheClassementComparaison() override;

    // Table 1 league, 2 attack, 3 defence (others: 1).
    void SetTable(int table);
    int Table() const { return Page; }
    int Matchday() const { return matchday_; }
    const TTableGapComparison& Comparison() const { return *comparison_; }
    // The teams of the table shown that played the previous season, in display order.
    std::vector<int> ListedTeams() const;

    // One page per table.
    int PageCount() const override { return 3; }
    QString Titre_Fenetre() const override;
    bool CanSaveAsText() const override { return true; }
    void PrintCanvas(TCanvas& canvas) override;
    void SaveAsText(const QString& fileName) override;
    void SaveAsHTML(const QString& fileName) override;
    void UpdatePopupChecks() override;

private:
    void BuildPopup();
    std::string PreviousSeasonFile() const;
    QString Season(bool previous) const;
    QString GapHeader() const;
    // "value (rank°)" of a season.
    QString ValueAndRank(int season, int team) const;

    std::unique_ptr<TTableGapComparison> comparison_;
    int matchday_ = 0;
};

// The window kind's creator: P1 the table (1 league, 2 attack, 3 defence).
TFormMDITmpl* CreateTableGapWindow(const TWindowServices& services, const TParam& parameters);
