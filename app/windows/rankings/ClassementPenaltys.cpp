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
    if (TLeagueDataExpanded* league = League()) {
        const TPenaltiesRanking penalties(*league);
        for (int page = 1; page <= PageCount(); ++page)
            for (int venue = 1; venue <= VenueCount; ++venue)
                FillTable(page, venue, penalties.Values(page, venue));
    }
    FinishCreate();
}

TFormMDITmpl* CreateClassementPenaltys(const TWindowServices& services, const TParam& parameters) {
    auto* window = new TClassementPenaltys(services);
    const int page = parameters.values[0];
    const int venue = parameters.values[1];
    window->SetPage(page >= 1 && page <= window->PageCount() ? page : 1);
    window->SetPlaceFilter(venue >= 1 && venue <= TTeamRankingForm::VenueCount ? venue : 1);
    return window;
}
