#pragma once

#include "shell/factory/Param.h"
#include "TeamPlayerListForm.h"

// The best scorer per team window (kind 11): under each team, in the
// table's order, its best scorers with their goals, for all, home or away
// games; an excluded team's name struck through.
class TMeilleurButeurParEquipe : public TTeamPlayerListForm {
public:
    static constexpr int Kind = 11;

    explicit TMeilleurButeurParEquipe(const TWindowServices& services);

protected:
    std::vector<int> PaintOrder() const override;
    bool StrikeOutExpelled() const override { return true; }
    QString PlayerLine(const TListedPlayer& player) const override;
    void RegisterHTMLClasses() override;
    std::string TeamCellEnd() const override { return "</td>"; }
    std::string PlayerCellsHTML(const TListedPlayer& player) override;
    std::string EmptyCellsHTML(bool expelled) override;
};

// P1 the page (names the style sheet), P2 the venue; out of range: page 1,
// all games.
TFormMDITmpl* CreateMeilleurButeurParEquipe(const TWindowServices& services,
                                            const TParam& parameters);
