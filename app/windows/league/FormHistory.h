#pragma once

#include "LeagueHistory.h"
#include "shell/factory/Param.h"
#include "windows/framework/FormMDITmpl.h"

#include <memory>

// The league history window (kind 31): one league record over the open
// season and its earlier seasons in the catalogue, as a chart with one bar
// or point per season and, for the record kinds, the holders' names under
// each season.
class TFormHistory : public TFormMDITmpl {
public:
    static constexpr int Kind = 31;

    explicit TFormHistory(const TWindowServices& services);
    ~TFormHistory() override;

    // The record kind 1-26 (others: 1); gathers the seasons and ends the set-up.
    void SetRecordKind(int kind);
    const TLeagueHistory& History() const { return *history_; }

    QString Titre_Fenetre() const override;
    void PrintCanvas(TCanvas& canvas) override;
    void SaveAsHTML(const QString& fileName) override;

private:
    std::vector<THistorySeason> EarlierSeasons() const;
    QString ValueText(double value) const;

    std::unique_ptr<TLeagueHistory> history_;
};

// The window kind's creator: P1 the record kind.
TFormMDITmpl* CreateHistoryWindow(const TWindowServices& services, const TParam& parameters);
