#pragma once

#include "shell/factory/Param.h"
#include "windows/framework/TeamRankingForm.h"

// The players used and substitutions window (kind 21): the players each team used (page 1) and its
// substitutions per game (page 2), for all, home or away games.
class TClassementNombreRemplacements : public TTeamRankingForm {
public:
    static constexpr int Kind = 21;

    explicit TClassementNombreRemplacements(const TWindowServices& services);
};

// P1 the venue (out of range: all games); the window opens on page 1.
TFormMDITmpl* CreateClassementNombreRemplacements(const TWindowServices& services,
                                                  const TParam& parameters);
