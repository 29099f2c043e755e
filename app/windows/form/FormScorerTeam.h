#pragma once

#include "shell/factory/Param.h"
#include "windows/framework/TeamRankingForm.h"

// The scorers per team window (kind 36): the teams by the number of
// different players who scored for them, most first, for all, home or away
// games.
class TFormScorerTeam : public TTeamRankingForm {
public:
    static constexpr int Kind = 36;

    explicit TFormScorerTeam(const TWindowServices& services);
};

// The window kind's creator; kind 36 takes no parameters.
TFormMDITmpl* CreateScorerTeamWindow(const TWindowServices& services, const TParam& parameters);
