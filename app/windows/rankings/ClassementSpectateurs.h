#pragma once

#include "shell/factory/Param.h"
#include "windows/framework/TeamRankingForm.h"

// The average crowds per team window (kind 15), for all, home or away games.
class TClassementSpectateurs : public TTeamRankingForm {
public:
    static constexpr int Kind = 15;

    explicit TClassementSpectateurs(const TWindowServices& services);
};

// P1 the venue (out of range: all games).
TFormMDITmpl* CreateClassementSpectateurs(const TWindowServices& services,
                                          const TParam& parameters);
