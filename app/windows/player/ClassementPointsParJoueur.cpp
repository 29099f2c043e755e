/*
 * Marks per player window. The popup gets two page items, outfield players then goalkeepers, and
 * the venue items. A TPlayerMarksRanking is computed once when a league is open. Its title and its
 * empty-table text both depend on the page shown.
 */
#include "ClassementPointsParJoueur.h"

namespace {
constexpr std::int32_t finalTitleTexts[] = {46100, 46102};
constexpr std::int32_t noMarkTexts[] = {46201, 46202};
constexpr std::uint32_t playerMarksHelp = 2019;
} // namespace

TClassementPointsParJoueur::TClassementPointsParJoueur(const TWindowServices& services)
    : TPlayerRankingForm(services, Kind) {
    HelpTopic = playerMarksHelp;
    LoadLeagueInfo();
    CreatePopupMenu();
    AddPageItems({46000, 46001});
    AddPlaceFilterItems();
    Page = 1;
    PlaceFilter = 1;
    if (TLeagueDataExpanded* league = League())
        marks_ = std::make_unique<TPlayerMarksRanking>(*league, this);
    FinishCreate();
}

TPrintTablePlayer& TClassementPointsParJoueur::ShownTable() {
    if (marks_)
        return marks_->Table(ShownPage(), PlaceFilter);
    return NoRanking();
}

std::int32_t TClassementPointsParJoueur::TitleTextId(bool finalRanking) const {
    // The running title is the next text: goalkeepers while running gives 46102 + 1 = 46103.
    return finalTitleTexts[ShownPage() - 1] + (finalRanking ? 0 : 1);
}

std::int32_t TClassementPointsParJoueur::EmptyTextId() const {
    // Each page has its own empty text; page 2 gives 46202.
    return noMarkTexts[ShownPage() - 1];
}

TFormMDITmpl* CreateClassementPointsParJoueur(const TWindowServices& services,
                                              const TParam& parameters) {
    auto* window = new TClassementPointsParJoueur(services);
    window->ApplyParameters(parameters.values[0], parameters.values[1]);
    return window;
}
