/*
 * Cards per player window. The popup gets two page items, yellow then red, and the venue items. A
 * TCardsRanking is computed once when a league is open, and ShownTable picks its table by
 * ShownPage and PlaceFilter. The factory hands P1 and P2 to ApplyParameters for the page and
 * venue.
 */
#include "ClassementCartonsParJoueur.h"

namespace {
constexpr std::int32_t finalTitleTexts[] = {23100, 23102};
constexpr std::int32_t noCardText = 23200;
constexpr std::uint32_t cardsHelp = 2017;
} // namespace

TClassementCartonsParJoueur::TClassementCartonsParJoueur(const TWindowServices& services)
    : TPlayerRankingForm(services, Kind) {
    HelpTopic = cardsHelp;
    LoadLeagueInfo();
    CreatePopupMenu();
    AddPageItems({23000, 23001});
    AddPlaceFilterItems();
    Page = 1;
    PlaceFilter = 1;
    if (TLeagueDataExpanded* league = League())
        cards_ = std::make_unique<TCardsRanking>(*league, this);
    FinishCreate();
}

TPrintTablePlayer& TClassementCartonsParJoueur::ShownTable() {
    if (cards_)
        return cards_->Table(ShownPage(), PlaceFilter);
    return NoRanking();
}

std::int32_t TClassementCartonsParJoueur::TitleTextId(bool finalRanking) const {
    // ShownPage() - 1 indexes the two-entry array; the running title is the next text, so the red
    // page while running gives 23103.
    return finalTitleTexts[ShownPage() - 1] + (finalRanking ? 0 : 1);
}

std::int32_t TClassementCartonsParJoueur::EmptyTextId() const {
    return noCardText;
}

TFormMDITmpl* CreateClassementCartonsParJoueur(const TWindowServices& services,
                                               const TParam& parameters) {
    auto* window = new TClassementCartonsParJoueur(services);
    window->ApplyParameters(parameters.values[0], parameters.values[1]);
    return window;
}
