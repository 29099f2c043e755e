#pragma once

#include "ComparedProgressions.h"
#include "shell/factory/Param.h"
#include "windows/framework/FormMDITmpl.h"

#include <QColor>

#include <functional>

#include <cstdint>
#include <vector>

// The compared progressions window (kind 18): the teams of the curve slots
// on one of five charts over the played matchdays: cumulated points, the
// point gap between the teams of slots 1 and 2, and their places in the
// league, attack and defence tables. Computed once at creation; team and
// chart choices only repaint. Prints, copies and saves as a picture.
class TEvolutionsComparees : public TFormMDITmpl {
public:
    static constexpr int Kind = 18;
    enum Chart {
        PointsChart = 1,
        GapChart = 2,
        LeagueChart = 3,
        AttackChart = 4,
        DefenseChart = 5
    };
    enum Item : std::int32_t {
        FirstSlotMenu = 100, // + slot - 1
        FirstTeamItem = 1000,
        PointsItem = 300,
        GapItem = 301,
        RankingMenu = 400,
        LeagueItem = 401,
        AttackItem = 402,
        DefenseItem = 403,
    };

    explicit TEvolutionsComparees(const TWindowServices& services);

    const TComparedProgressions& Progressions() const { return progressions_; }
    bool SeasonComplete = false;
    // The team drawn in slot 1..TeamCount, 0 for none.
    int SlotTeam(int slot) const;
    QColor SlotColor(int slot) const;
    // Sets or empties a slot; a slot or team out of range changes nothing.
    void SetTeam(int slot, int team, bool shown);
    // The point scales' step: the points of a win, 1 when a win gives none.
    int WinStep() const { return std::max(1, progressions_.WinPoints()); }
    // The slot's item of team t (0 "None").
    static std::int32_t TeamItem(int slot, int team, int teamCount) {
        return FirstTeamItem + (slot - 1) * (teamCount + 1) + team;
    }

    // The title's text: 14000 + 4 (chart - 1) + k, k by the two-team form
    // and whether the season is complete.
    int TitleTextId() const;
    // Slot 1's points less slot 2's after each matchday; 0 without both.
    std::vector<int> Gaps() const;

    QString Titre_Fenetre() const override;
    int PageCount() const override { return DefenseChart; }
    bool CanSaveAsHTML() const override { return false; }
    void PrintCanvas(TCanvas& canvas) override;
    void UpdatePopupChecks() override;

    void ChartItemClick(std::int32_t item);
    void TeamItemClick(std::int32_t item);

private:
    void BuildPopupMenu();
    // Slots 1 and 2 on the gap chart, or exactly two teams shown.
    bool TwoTeamTitle() const;
    void RefreshAfterChoice();
    std::vector<int> FilledSlots() const;

    // The charts (EvolutionsCompareesCharts.cpp).
    struct Frame;
    void DrawPointsChart(TCanvas& canvas, int& x, int& y);
    void DrawGapChart(TCanvas& canvas, int& x, int& y);
    void DrawRankChart(TCanvas& canvas, int& x, int& y, int chart);
    void DrawMatchdayAxis(TCanvas& canvas, const Frame& frame, int top, int bottom, bool gap);
    void DrawCurve(TCanvas& canvas, const Frame& frame, const std::vector<int>& teams,
                   const std::function<int(int)>& value, const QColor& colour);
    void DrawLegend(TCanvas& canvas, int& y);
    bool DrawLegendLine(TCanvas& canvas, int& y, int slot, int team);

    TComparedProgressions progressions_;
    std::vector<std::uint8_t> teamSlots_; // entry s for slot s; entry 0 unused
    std::vector<QColor> slotColors_;
};

TFormMDITmpl* CreateComparedProgressionsWindow(const TWindowServices& services,
                                               const TParam& parameters);
