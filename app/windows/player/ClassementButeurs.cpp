/*
 * Scorers ranking window for two window kinds. Both factories go through Create, which builds the
 * window, runs Setup, then clamps the page and venue. Setup fills the popup and computes the
 * TScorersRanking of one type. Popup items map to pages as item - firstPageItem + 1. PageClick
 * moves the check mark, sets Page and lays the window out again. Each page's title is a pair of
 * texts in titleTexts: the final one, then the running one.
 */
#include "ClassementButeurs.h"

#include "menus/HMIPopupMenu.h"

namespace {

// Popup items of the rankings: 100 + ranking - 1 (ranking 6 has none).
constexpr int firstPageItem = 100;
struct PageItem {
    int item;
    int caption;
};
// In menu order: with penalties, without penalties, penalties, own goals.
constexpr PageItem pageItems[] = {{100, 22000}, {104, 22003}, {101, 22001}, {102, 22002}};
constexpr int decisiveGoalsItem = 103;
// Title texts of rankings 1 to 6 (final ones; the running one follows).
constexpr std::int32_t titleTexts[] = {22100, 22102, 22104, 22106, 22108, 22112};
constexpr std::int32_t noScorerText = 22201;
constexpr std::uint32_t decisiveGoalsHelp = 2009;
constexpr std::uint32_t productivityHelp = 2010;
constexpr std::uint32_t scorersHelp = 2007;

// Clamps to 1, not to the nearest bound: InRange(7, 6) gives 1, not 6.
int InRange(int value, int last) {
    return value >= 1 && value <= last ? value : 1;
}

// The page and venue are set only after Setup has built the rankings, and a bad value opens
// ranking 1 for all games.
TFormMDITmpl* Create(const TWindowServices& services, bool withPageItems, int type, int page,
                     int venue) {
    auto* window = new TClassementButeurs(services);
    window->Setup(withPageItems, type);
    window->SetPage(InRange(page, TScorersRanking::RankingCount));
    window->SetPlaceFilter(InRange(venue, TScorersRanking::VenueCount));
    return window;
}

} // namespace

// Only defaults are set here; the popup and the ranking wait for Setup, since only the factories
// know the type.
TClassementButeurs::TClassementButeurs(const TWindowServices& services)
    : TPlayerRankingForm(services, Kind) {
    PlaceFilter = 1;
    Page = 1;
}

void TClassementButeurs::Setup(bool withPageItems, int type) {
    LoadLeagueInfo();
    CreatePopupMenu();
    // Items follow pageItems order, so the menu lists items 100, 104, 101, 102, which show pages
    // 1, 5, 2, 3. Each lambda captures its own item number.
    if (withPageItems)
        for (const PageItem& page : pageItems)
            PopupMenu()->AddItem(
                0, page.item, [this, item = page.item](QAction*) { PageClick(item); }, 0, 0,
                page.caption);
    AddPlaceFilterItems();
    // The decisive goals and productivity types each have their own help topic; every other type
    // shares the scorers' topic.
    HelpTopic = type == TScorersRanking::DecisiveGoals  ? decisiveGoalsHelp
                : type == TScorersRanking::Productivity ? productivityHelp
                                                        : scorersHelp;
    if (TLeagueDataExpanded* league = League())
        rankings_ = std::make_unique<TScorersRanking>(*league, this, type);
    FinishCreate();
}

TPrintTablePlayer& TClassementButeurs::ShownTable() {
    if (rankings_)
        return rankings_->Table(PlaceFilter, Page);
    return NoRanking();
}

void TClassementButeurs::UpdatePopupChecks() {
    if (!PopupMenu())
        return;
    // Only the shown ranking's item is checked (the decisive goals' has no item).
    for (int page = 1; page < TScorersRanking::Productivity; ++page)
        PopupMenu()->SetChecked(firstPageItem + page - 1, page == Page);
    CheckPlaceFilterItem(true);
}

void TClassementButeurs::PageClick(int item) {
    // The old check is cleared with the same item = firstPageItem + Page - 1 mapping that
    // UpdatePopupChecks uses.
    if (Page >= 1 && Page < TScorersRanking::Productivity)
        PopupMenu()->SetChecked(firstPageItem + Page - 1, false);
    // Items 100 to 104 give pages 1 to 5 (104 gives 5). Any other item leaves Page as it was but
    // is still checked.
    if (item >= firstPageItem && item <= decisiveGoalsItem + 1)
        Page = std::uint8_t(item - firstPageItem + 1);
    PopupMenu()->SetChecked(item, true);
    RefreshCaption();
    Relayout();
}

std::int32_t TClassementButeurs::TitleTextId(bool finalRanking) const {
    // The clamp keeps titleTexts from being indexed outside its six entries. For example, page 2
    // running gives 22102 + 1 = 22103.
    const int page = InRange(Page, TScorersRanking::RankingCount);
    return titleTexts[page - 1] + (finalRanking ? 0 : 1);
}

std::int32_t TClassementButeurs::EmptyTextId() const {
    return noScorerText;
}

TFormMDITmpl* CreateClassementButeurs(const TWindowServices& services, const TParam& parameters) {
    const int type = parameters.values[1];
    // The decisive goals and productivity types open without the ranking items.
    const bool withPageItems =
        type != TScorersRanking::DecisiveGoals && type != TScorersRanking::Productivity;
    // P2 is both the type and the venue; as the venue it still passes through InRange.
    return Create(services, withPageItems, type, parameters.values[0], parameters.values[1]);
}

TFormMDITmpl* CreateScorersByKind(const TWindowServices& services, const TParam& parameters) {
    // Kind 34 uses P1 as both the type and the page shown.
    return Create(services, false, parameters.values[0], parameters.values[0],
                  parameters.values[1]);
}
