#pragma once

#include "shell/factory/Param.h"
#include "windows/framework/TeamRankingForm.h"

// The game marks per team window (kind 14): the average mark of each team's games, for all, home or
// away games.
class TClassementNotes : public TTeamRankingForm {
public:
    static constexpr int Kind = 14;

    explicit TClassementNotes(const TWindowServices& services);
};

// P1 the venue (out of range: all games).
TFormMDITmpl* CreateClassementNotes(const TWindowServices& services, const TParam& parameters);
