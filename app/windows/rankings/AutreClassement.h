#pragma once

#include "shell/factory/Param.h"
#include "windows/framework/TeamRankingForm.h"

// The win, draw, loss and goal-difference tables window (kind 5): the teams
// by one count of the standings after the chosen matchday, for all, home or
// away games.
class TAutreClassement : public TTeamRankingForm {
public:
    static constexpr int Kind = 5;

    explicit TAutreClassement(const TWindowServices& services);

    QString Titre_Fenetre() const override;
};

// P1 the matchday (0 or out of range: the last played), P2 the page (1 to
// 4), P3 the venue; out of range: page 1, all games.
TFormMDITmpl* CreateAutreClassement(const TWindowServices& services, const TParam& parameters);
