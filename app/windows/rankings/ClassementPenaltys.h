#pragma once

#include "shell/factory/Param.h"
#include "windows/framework/TeamRankingForm.h"

// The penalties ranking window (kind 10): the teams by the penalties they
// scored (page 1) or conceded (page 2), with the total, for all, home or
// away games.
class TClassementPenaltys : public TTeamRankingForm {
public:
    static constexpr int Kind = 10;

    explicit TClassementPenaltys(const TWindowServices& services);
};

// P1 the page (1 scored, 2 conceded), P2 the venue; out of range: page 1,
// all games.
TFormMDITmpl* CreateClassementPenaltys(const TWindowServices& services, const TParam& parameters);
