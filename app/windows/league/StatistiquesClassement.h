#pragma once

#include "RankHolders.h"
#include "shell/factory/Param.h"
#include "windows/framework/FormMDITmpl.h"

#include <memory>

// The team ranked N window (kind 19): for one rank of the league, attack or
// defence table, the team that held it after each played matchday, its
// value and its gaps to the teams ranked just above and just below. The
// popup picks the table and the rank; there is no text, HTML or XML.
class TStatistiquesClassement : public TFormMDITmpl {
public:
    static constexpr int Kind = 19;
    enum Item : int { TableMenu = 100, RankMenu = 200 };

    explicit TStatistiquesClassement(const TWindowServices& services);
    ~TStatistiquesClassement() override;

    // Table 1 league, 2 attack, 3 defence (others: 1).
    void SetTable(int table);
    int Rank() const { return rank_; }
    const TRankHolders& Holders() const { return *holders_; }
    // The flag text of a team out of the league at a matchday, empty otherwise.
    QString FlagText(int team, int matchday) const;

    // One page per table.
    int PageCount() const override { return 3; }
    QString Titre_Fenetre() const override;
    bool CanSaveAsHTML() const override { return false; }
    void PrintCanvas(TCanvas& canvas) override;
    void UpdatePopupChecks() override;

private:
    void BuildPopup();
    void Select(int table, int rank);

    std::unique_ptr<TRankHolders> holders_;
    int rank_ = 1;
};

// The window kind's creator: P1 the table (1 league, 2 attack, 3 defence).
TFormMDITmpl* CreateRankHoldersWindow(const TWindowServices& services, const TParam& parameters);
