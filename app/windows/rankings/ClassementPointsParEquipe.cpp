/*
 * Builds the marks per team window as one page filled from TTeamMarksRanking. Bars are drawn from
 * the minimum value, and the menu, league load, fill and finish follow in that order.
 */
#include "ClassementPointsParEquipe.h"

#include "TeamMarksRanking.h"

namespace {
constexpr std::int32_t finalTitleText = 47100;
constexpr std::uint32_t teamMarksHelp = 2018;
} // namespace

TClassementPointsParEquipe::TClassementPointsParEquipe(const TWindowServices& services)
    : TTeamRankingForm(services, Kind, {{0, finalTitleText, false, false}}) {
    SetBarsFromMinimum(true);
    CreateMenuAndLoadLeague(teamMarksHelp);
    FillTables<TTeamMarksRanking>();
    FinishCreate();
}

TFormMDITmpl* CreateClassementPointsParEquipe(const TWindowServices& services,
                                              const TParam& parameters) {
    auto* window = new TClassementPointsParEquipe(services);
    // There is only one page, so the page is fixed at 1 and the first parameter is read as the
    // venue.
    window->ApplyParameters(1, parameters.values[0]);
    return window;
}
