#pragma once

#include "RankNextResults.h"
#include "shell/factory/Param.h"
#include "windows/framework/FormMDITmpl.h"

#include <functional>
#include <memory>

// The result of the team ranked N window (kind 37): after each matchday,
// how the team ranked N did at the next one, with the wins, draws, defeats
// and points per game; the popup picks the rank.
class TFormResultLeader : public TFormMDITmpl {
public:
    static constexpr int Kind = 37;

    explicit TFormResultLeader(const TWindowServices& services);
    ~TFormResultLeader() override;

    int ShownRank() const { return rank_; }
    const TRankNextResults& Results() const { return *results_; }

    QString Titre_Fenetre() const override;
    bool CanSaveAsText() const override { return true; }
    void PrintCanvas(TCanvas& canvas) override;
    void SaveAsText(const QString& fileName) override;
    void SaveAsHTML(const QString& fileName) override;

private:
    void PopupClick(int rank);
    QString SummaryLine() const;
    QString AverageLine() const;
    QString Letter(const TRankNextResult& record, int result) const;
    void WriteRowsHTML(const QString& fileName);

    std::unique_ptr<TRankNextResults> results_;
    int rank_ = 1;
};

// The window kind's creator; kind 37 takes no parameters.
TFormMDITmpl* CreateResultLeaderWindow(const TWindowServices& services, const TParam& parameters);
