#pragma once

#include "shell/factory/Param.h"
#include "windows/framework/TeamRankingForm.h"

// The cards per team window (kind 6): the teams by the yellow cards (page
// 1), red cards (page 2) or fair-play points (page 3) they received, fewest
// first, for all, home or away games.
class TClassementCartonsParEquipe : public TTeamRankingForm {
public:
    static constexpr int Kind = 6;

    explicit TClassementCartonsParEquipe(const TWindowServices& services);
};

// P1 the page (1 to 3), P2 the venue; out of range: page 1, all games.
TFormMDITmpl* CreateClassementCartonsParEquipe(const TWindowServices& services,
                                               const TParam& parameters);
