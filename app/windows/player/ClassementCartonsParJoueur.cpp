#include "ClassementCartonsParJoueur.h"

#include "menus/HMIPopupMenu.h"

namespace {
constexpr int firstPageItem = 100;
constexpr std::int32_t pageCaptions[] = {23000, 23001};
constexpr std::int32_t finalTitleTexts[] = {23100, 23102};
constexpr std::int32_t noCardText = 23200;
constexpr std::uint32_t cardsHelp = 2017;
} // namespace

TClassementCartonsParJoueur::TClassementCartonsParJoueur(const TWindowServices& services)
    : TPlayerRankingForm(services, Kind) {
    HelpTopic = cardsHelp;
    LoadLeagueInfo();
    CreatePopupMenu();
    for (int page = 1; page <= TCardsRanking::Pages; ++page) {
        const int item = firstPageItem + page - 1;
        PopupMenu()->AddItem(
            0, item, [this, item](QAction*) { PageClick(item); }, 0, 0, pageCaptions[page - 1]);
    }
    AddPlaceFilterItems();
    Page = 1;
    PlaceFilter = 1;
    if (TLeagueDataExpanded* league = League())
        cards_ = std::make_unique<TCardsRanking>(*league, this);
    FinishCreate();
}

TPrintTablePlayer& TClassementCartonsParJoueur::ShownTable() {
    if (cards_)
        return cards_->Table(Page, PlaceFilter);
    return NoRanking();
}

std::int32_t TClassementCartonsParJoueur::TitleTextId(bool finalRanking) const {
    const int page = Page >= 1 && Page <= TCardsRanking::Pages ? Page : 1;
    return finalTitleTexts[page - 1] + (finalRanking ? 0 : 1);
}

std::int32_t TClassementCartonsParJoueur::EmptyTextId() const {
    return noCardText;
}

void TClassementCartonsParJoueur::UpdatePopupChecks() {
    if (!PopupMenu())
        return;
    for (int page = 1; page <= TCardsRanking::Pages; ++page)
        PopupMenu()->SetChecked(firstPageItem + page - 1, page == Page);
    CheckPlaceFilterItem(true);
    RefreshCaption();
}

void TClassementCartonsParJoueur::PageClick(int item) {
    Page = std::uint8_t(item - firstPageItem + 1);
    UpdatePopupChecks();
    Relayout();
}

TFormMDITmpl* CreateClassementCartonsParJoueur(const TWindowServices& services,
                                               const TParam& parameters) {
    auto* window = new TClassementCartonsParJoueur(services);
    const int page = parameters.values[0];
    const int venue = parameters.values[1];
    window->SetPage(page >= 1 && page <= TCardsRanking::Pages ? page : 1);
    window->SetPlaceFilter(venue >= 1 && venue <= TCardsRanking::VenueCount ? venue : 1);
    return window;
}
