/*
 * Passes ranking window. The constructor builds the popup with the venue filter items and computes
 * a TPassesRanking only when a league is open. ShownTable then serves that ranking's table for the
 * chosen venue, or the empty ranking otherwise. The factory opens page 1 and clamps the venue
 * parameter.
 */
#include "ClassPass.h"

namespace {
constexpr std::int32_t finalTitleText = 50100;
constexpr std::int32_t runningTitleText = 50101;
constexpr std::int32_t noPassText = 50300;
constexpr std::uint32_t passesHelp = 2015;
} // namespace

TClassPass::TClassPass(const TWindowServices& services) : TPlayerRankingForm(services, Kind) {
    CreatePopupMenu();
    AddPlaceFilterItems();
    SetPlaceFilter(1);
    HelpTopic = passesHelp;
    LoadLeagueInfo();
    // Without an open league passes_ stays null, and ShownTable falls back to NoRanking.
    if (TLeagueDataExpanded* league = League())
        passes_ = std::make_unique<TPassesRanking>(*league, this);
    FinishCreate();
}

TPrintTablePlayer& TClassPass::ShownTable() {
    if (passes_)
        return passes_->Table(PlaceFilter);
    return NoRanking();
}

std::int32_t TClassPass::TitleTextId(bool finalRanking) const {
    return finalRanking ? finalTitleText : runningTitleText;
}

std::int32_t TClassPass::EmptyTextId() const {
    return noPassText;
}

TFormMDITmpl* CreateClassPass(const TWindowServices& services, const TParam& parameters) {
    auto* window = new TClassPass(services);
    window->SetPage(1);
    const int venue = parameters.values[1];
    // A venue of 0 or 4, for example, opens all games (1).
    window->SetPlaceFilter(venue >= 1 && venue <= TPassesRanking::VenueCount ? venue : 1);
    return window;
}
