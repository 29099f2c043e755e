#pragma once

#include "shell/factory/Param.h"
#include "windows/framework/TeamRankingForm.h"

// The marks per team window (kind 7): the average mark of each team's players, for all, home or
// away games.
class TClassementPointsParEquipe : public TTeamRankingForm {
public:
    static constexpr int Kind = 7;

    explicit TClassementPointsParEquipe(const TWindowServices& services);
};

// P1 the venue (out of range: all games).
TFormMDITmpl* CreateClassementPointsParEquipe(const TWindowServices& services,
                                              const TParam& parameters);
