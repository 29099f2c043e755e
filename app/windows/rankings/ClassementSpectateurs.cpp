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
    if (TLeagueDataExpanded* league = League()) {
        const TCrowdsRanking crowds(*league);
        for (int venue = 1; venue <= VenueCount; ++venue)
            FillTable(1, venue, crowds.Values(venue));
    }
    FinishCreate();
}

TFormMDITmpl* CreateClassementSpectateurs(const TWindowServices& services,
                                          const TParam& parameters) {
    auto* window = new TClassementSpectateurs(services);
    const int venue = parameters.values[0];
    window->SetPlaceFilter(venue >= 1 && venue <= TTeamRankingForm::VenueCount ? venue : 1);
    return window;
}
