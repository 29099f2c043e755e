#pragma once

#include "shell/factory/Param.h"
#include "StatFormSheet.h"
#include "windows/framework/FormMDITmpl.h"

#include <memory>

// The form sheet window (kind 32), in one of five modes: one team's form;
// the two teams of a game of the next matchday, or of any two teams, with
// their earlier meetings and the forecast; the forecast of every game of the
// next matchday; the check of the predictions for the played games, per
// matchday for the league or game by game for the team its popup picks.
class TFormStatForm : public TFormMDITmpl {
public:
    static constexpr int Kind = 32;
    // Popup items of the check: the league, then one per team.
    static constexpr int LeagueItem = 100;

    explicit TFormStatForm(const TWindowServices& services);
    ~TFormStatForm() override;

    // The set-up with the factory's first three parameters; computes everything shown.
    void SetMode(int mode, int value, int value2);

    const TStatFormSheet& Sheet() const { return *sheet_; }
    int Mode() const { return sheet_->GetMode(); }
    // 1 on the sheets, 100 or 100 + team on the check.
    int Selection() const { return selection_; }

    QString Titre_Fenetre() const override;
    void PrintCanvas(TCanvas& canvas) override;
    void SaveAsHTML(const QString& fileName) override;
    void UpdatePopupChecks() override;

private:
    void BuildCheckPopup();
    void PopupClick(int item);
    std::vector<TStatFormSeason> EarlierSeasons(int count) const;

    std::unique_ptr<TStatFormSheet> sheet_;
    int selection_ = 1;
};

// The window kind's creator: P1 the mode, P2 and P3 its values (a team, a
// game of the next matchday, or the two teams of mode 4).
TFormMDITmpl* CreateFormStatWindow(const TWindowServices& services, const TParam& parameters);
