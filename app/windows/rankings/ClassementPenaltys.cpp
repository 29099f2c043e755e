/*
 * Builds the penalties ranking window with two pages, scored and conceded. The constructor turns
 * on the total line, creates the menu and loads the league, fills both pages from
 * TPenaltiesRanking and then finishes, in that order. The factory passes the page and the venue
 * parameters on to the form unchanged.
 */
#include "ClassementPenaltys.h"

#include "PenaltiesRanking.h"

namespace {
constexpr std::int32_t scoredCaption = 48000;
constexpr std::int32_t concededCaption = 48001;
constexpr std::int32_t scoredTitle = 48100;
constexpr std::int32_t concededTitle = 48102;
constexpr std::uint32_t penaltiesHelp = 2013;
} // namespace

TClassementPenaltys::TClassementPenaltys(const TWindowServices& services)
    : TTeamRankingForm(services, Kind,
                       {{scoredCaption, scoredTitle, true, false},
                        {concededCaption, concededTitle, true, false}}) {
    SetTotalLine(true);
    CreateMenuAndLoadLeague(penaltiesHelp);
    FillTables<TPenaltiesRanking>();
    FinishCreate();
}

TFormMDITmpl* CreateClassementPenaltys(const TWindowServices& services, const TParam& parameters) {
    auto* window = new TClassementPenaltys(services);
    window->ApplyParameters(parameters.values[0], parameters.values[1]);
    return window;
}
