#pragma once

#include "CardsRanking.h"
#include "shell/factory/Param.h"
#include "windows/framework/PlayerRankingForm.h"

#include <memory>

// The cards per player window (kind 12): the players by their yellow cards
// (page 1) or red cards (page 2), for all, home or away games.
class TClassementCartonsParJoueur : public TPlayerRankingForm {
public:
    static constexpr int Kind = 12;

    explicit TClassementCartonsParJoueur(const TWindowServices& services);

    TPrintTablePlayer& ShownTable() override;

protected:
    std::int32_t TitleTextId(bool finalRanking) const override;
    std::int32_t EmptyTextId() const override;

private:
    std::unique_ptr<TCardsRanking> cards_;
};

// P1 the page (1 yellow, 2 red), P2 the venue; out of range: page 1, all
// games.
TFormMDITmpl* CreateClassementCartonsParJoueur(const TWindowServices& services,
                                               const TParam& parameters);
