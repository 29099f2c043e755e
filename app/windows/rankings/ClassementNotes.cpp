/*
 * Sets up a single-page ranking window, with bars drawn from the minimum, filled from
 * TGameMarksRanking. The factory opens it on page 1 with the requested venue.
 */
#include "ClassementNotes.h"

#include "GameMarksRanking.h"

namespace {
constexpr std::int32_t finalTitleText = 45000;
constexpr std::uint32_t gameMarksHelp = 2022;
} // namespace

TClassementNotes::TClassementNotes(const TWindowServices& services)
    : TTeamRankingForm(services, Kind, {{0, finalTitleText, false, false}}) {
    SetBarsFromMinimum(true);
    CreateMenuAndLoadLeague(gameMarksHelp);
    FillTables<TGameMarksRanking>();
    FinishCreate();
}

TFormMDITmpl* CreateClassementNotes(const TWindowServices& services, const TParam& parameters) {
    auto* window = new TClassementNotes(services);
    // The page is always 1, and values[0] is the venue.
    window->ApplyParameters(1, parameters.values[0]);
    return window;
}
