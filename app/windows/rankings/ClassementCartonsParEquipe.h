#pragma once

#include "shell/factory/Param.h"
#include "windows/framework/TeamRankingForm.h"

#include <memory>

class TCardsPerTeamRanking;

// The cards per team window (kind 6): the teams by the yellow cards (page
// 1), red cards (page 2) or fair-play points (page 3) they received, fewest
// first, for all, home or away games (table mode); or, for the yellow or
// red cards, a chart of every team's cards per matchday (chart mode, never
// on page 3).
class TClassementCartonsParEquipe : public TTeamRankingForm {
public:
    static constexpr int Kind = 6;
    enum Mode : std::int32_t { TableMode = 150, ChartMode = 151 };

    explicit TClassementCartonsParEquipe(const TWindowServices& services);
    ~TClassementCartonsParEquipe() override;

    Mode ShownMode() const { return mode_; }
    void ModeClick(Mode mode);

    QString Titre_Fenetre() const override;
    void PrintCanvas(TCanvas& canvas) override;
    bool CanSaveAsText() const override { return mode_ == TableMode; }
    bool CanSaveAsXML() const override { return mode_ == TableMode; }
    void SaveAsHTML(const QString& fileName) override;
    void UpdatePopupChecks() override;

protected:
    void AddOwnItems() override;

private:
    std::unique_ptr<TCardsPerTeamRanking> ranking_;
    Mode mode_ = TableMode;
};

// P1 the page (1 to 3), P2 the venue; out of range: page 1, all games.
TFormMDITmpl* CreateClassementCartonsParEquipe(const TWindowServices& services,
                                               const TParam& parameters);
