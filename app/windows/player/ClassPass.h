#pragma once

#include "PassesRanking.h"
#include "shell/factory/Param.h"
#include "windows/framework/PlayerRankingForm.h"

#include <memory>

// The passes ranking window (kind 22): the players ranked by the passes
// that led to goals, for all, home or away games (its popup).
class TClassPass : public TPlayerRankingForm {
public:
    static constexpr int Kind = 22;

    explicit TClassPass(const TWindowServices& services);

    TPrintTablePlayer& ShownTable() override;

protected:
    std::int32_t TitleTextId(bool finalRanking) const override;
    std::int32_t EmptyTextId() const override;

private:
    std::unique_ptr<TPassesRanking> passes_;
};

// P1 the page (only 1), P2 the venue (out of range: all games).
TFormMDITmpl* CreateClassPass(const TWindowServices& services, const TParam& parameters);
