#pragma once

#include "shell/factory/Param.h"
#include "TeamPlayerListForm.h"

// The missed penalties window (kind 23): under each team the players who
// missed a penalty, how many and on which matchdays, for all, home or away
// games, then the total.
class TClassementPenaltysRates : public TTeamPlayerListForm {
public:
    static constexpr int Kind = 23;

    explicit TClassementPenaltysRates(const TWindowServices& services);

protected:
    QString PlayerLine(const TListedPlayer& player) const override;
    void PaintEnd(TCanvas& canvas, int& y) override;
    void RegisterHTMLClasses() override;
    std::string TeamCellEnd() const override { return "&nbsp;</td>"; }
    std::string PlayerCellsHTML(const TListedPlayer& player) override;
    std::string EmptyCellsHTML(bool expelled) override;
    void WriteHTMLEnd() override;

private:
    std::string DayListHTML(const TListedPlayer& player) const;
};

// P1 the page (names the style sheet), P2 the venue; out of range: page 1,
// all games.
TFormMDITmpl* CreateClassementPenaltysRates(const TWindowServices& services,
                                            const TParam& parameters);
