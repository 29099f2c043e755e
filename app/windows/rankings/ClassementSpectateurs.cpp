/*
 * Builds the average crowds window as a single page filled from TCrowdsRanking. The text used when
 * saving an empty ranking is set before the menu is created and the league is loaded.
 */
#include "ClassementSpectateurs.h"

#include "CrowdsRanking.h"

namespace {
constexpr std::int32_t finalTitleText = 44000;
constexpr std::int32_t noCrowdText = 44100;
constexpr std::uint32_t crowdsHelp = 2021;
} // namespace

TClassementSpectateurs::TClassementSpectateurs(const TWindowServices& services)
    : TTeamRankingForm(services, Kind, {{0, finalTitleText, true, false}}) {
    SetEmptySaveText(noCrowdText);
    CreateMenuAndLoadLeague(crowdsHelp);
    FillTables<TCrowdsRanking>();
    FinishCreate();
}

TFormMDITmpl* CreateClassementSpectateurs(const TWindowServices& services,
                                          const TParam& parameters) {
    auto* window = new TClassementSpectateurs(services);
    // The page is fixed at 1 because there is only one page; the first parameter is the venue.
    window->ApplyParameters(1, parameters.values[0]);
    return window;
}
