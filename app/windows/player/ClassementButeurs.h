#pragma once

#include "ScorersRanking.h"
#include "shell/factory/Param.h"
#include "windows/framework/PlayerRankingForm.h"

#include <memory>

// The scorers ranking window (kinds 8 and 34): one of the six goal rankings
// of the open league for all, home or away games, chosen by its popup.
class TClassementButeurs : public TPlayerRankingForm {
public:
    static constexpr int Kind = 8;
    static constexpr int ScorersByKindKind = 34;

    explicit TClassementButeurs(const TWindowServices& services);

    // Popup with the ranking items or without, then the computation of the
    // type (the productivity ranking only for its type).
    void Setup(bool withPageItems, int type);

    int PageCount() const override { return TScorersRanking::RankingCount; }
    TPrintTablePlayer& ShownTable() override;
    void UpdatePopupChecks() override;

protected:
    std::int32_t TitleTextId(bool finalRanking) const override;
    std::int32_t EmptyTextId() const override;

private:
    void PageClick(int item);

    std::unique_ptr<TScorersRanking> rankings_;
};

// Kind 8: P1 the ranking shown, P2 the venue and the type (4 and 6 open
// without the ranking items); kind 34: P1 the type and the ranking, P2 the
// venue. Values out of range open ranking 1 for all games.
TFormMDITmpl* CreateClassementButeurs(const TWindowServices& services, const TParam& parameters);
TFormMDITmpl* CreateScorersByKind(const TWindowServices& services, const TParam& parameters);
