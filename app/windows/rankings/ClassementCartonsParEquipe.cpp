#include "ClassementCartonsParEquipe.h"

#include "CardsPerTeamRanking.h"
#include "windows/framework/PrintTable.h"

namespace {
constexpr std::int32_t yellowCaption = 24000;
constexpr std::int32_t redCaption = 24001;
constexpr std::int32_t fairPlayCaption = 24002;
constexpr std::int32_t yellowTitle = 24100;
constexpr std::int32_t redTitle = 24102;
constexpr std::int32_t fairPlayTitle = 24104;
constexpr std::uint32_t cardsHelp = 2016;
const QColor yellowBars(255, 255, 0);
const QColor redBars(255, 0, 0);
} // namespace

TClassementCartonsParEquipe::TClassementCartonsParEquipe(const TWindowServices& services)
    : TTeamRankingForm(services, Kind,
                       {{yellowCaption, yellowTitle, true, true},
                        {redCaption, redTitle, true, true},
                        {fairPlayCaption, fairPlayTitle, true, true}}) {
    CreateMenuAndLoadLeague(cardsHelp);
    FillTables<TCardsPerTeamRanking>();
    // Yellow and red bars for the cards, the curves' colour for fair play.
    for (int venue = 1; venue <= VenueCount; ++venue) {
        Table(TCardsPerTeamRanking::Yellow, venue).SetBarColor(yellowBars);
        Table(TCardsPerTeamRanking::Red, venue).SetBarColor(redBars);
    }
    FinishCreate();
}

TFormMDITmpl* CreateClassementCartonsParEquipe(const TWindowServices& services,
                                               const TParam& parameters) {
    auto* window = new TClassementCartonsParEquipe(services);
    window->ApplyParameters(parameters.values[0], parameters.values[1]);
    return window;
}
