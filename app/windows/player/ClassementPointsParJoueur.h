#pragma once

#include "PlayerMarksRanking.h"
#include "shell/factory/Param.h"
#include "windows/framework/PlayerRankingForm.h"

#include <memory>

// The marks per player window (kind 13): outfield players (page 1) or
// goalkeepers (page 2) by their marks, for all, home or away games.
class TClassementPointsParJoueur : public TPlayerRankingForm {
public:
    static constexpr int Kind = 13;

    explicit TClassementPointsParJoueur(const TWindowServices& services);

    TPrintTablePlayer& ShownTable() override;

protected:
    std::int32_t TitleTextId(bool finalRanking) const override;
    std::int32_t EmptyTextId() const override;

private:
    std::unique_ptr<TPlayerMarksRanking> marks_;
};

// P1 the page (1 players, 2 goalkeepers), P2 the venue; out of range: page
// 1, all games.
TFormMDITmpl* CreateClassementPointsParJoueur(const TWindowServices& services,
                                              const TParam& parameters);
