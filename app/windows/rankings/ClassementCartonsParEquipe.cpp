/*
 * Runs the cards per team window. In table mode it shows three ranking pages from a
 * TCardsPerTeamRanking; in chart mode it draws a TCardsChart. The constructor builds the ranking
 * once from the league and fills the tables. mode_ then decides whether the title, printing and
 * HTML go to the base form or to the chart. ModeClick and UpdatePopupChecks keep the chart and the
 * fair-play page from ever being shown together.
 */
#include "ClassementCartonsParEquipe.h"

#include "binding/Language.h"
#include "CardsChart.h"
#include "CardsPerTeamRanking.h"
#include "menus/HMIPopupMenu.h"
#include "windows/framework/PrintTable.h"

namespace {
constexpr std::int32_t yellowCaption = 24000;
constexpr std::int32_t redCaption = 24001;
constexpr std::int32_t fairPlayCaption = 24002;
constexpr std::int32_t tableCaption = 24010;
constexpr std::int32_t chartCaption = 24011;
constexpr std::int32_t yellowTitle = 24100;
constexpr std::int32_t redTitle = 24102;
constexpr std::int32_t fairPlayTitle = 24104;
constexpr std::int32_t yellowChartTitle = 24150; // then red, two apart
// The menu item of the third page, the fair-play one.
constexpr std::int32_t fairPlayItem = TTeamRankingForm::FirstPageItem + 2;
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
    // Without a league ranking_ stays null, and printing and HTML then fall back to the table.
    if (TLeagueDataExpanded* league = League()) {
        ranking_ = std::make_unique<TCardsPerTeamRanking>(*league);
        FillTables(*ranking_);
    }
    // Yellow and red bars for the cards, the curves' colour for fair play.
    for (int venue = 1; venue <= VenueCount; ++venue) {
        Table(TCardsPerTeamRanking::Yellow, venue).SetBarColor(yellowBars);
        Table(TCardsPerTeamRanking::Red, venue).SetBarColor(redBars);
    }
    FinishCreate();
}

TClassementCartonsParEquipe::~TClassementCartonsParEquipe() = default;

void TClassementCartonsParEquipe::AddOwnItems() {
    PopupMenu()->AddSeparator(0);
    // The mode values also serve as the menu item ids.
    for (const auto& [mode, caption] :
         {std::pair{TableMode, tableCaption}, std::pair{ChartMode, chartCaption}})
        PopupMenu()->AddItem(
            0, mode, [this, mode = mode](QAction*) { ModeClick(mode); }, 0, 0, caption);
}

// The chart never shows the fair-play points: on page 3 the table is shown
// and the chart item is off; while the chart is shown the fair-play item is.
void TClassementCartonsParEquipe::UpdatePopupChecks() {
    // The table mode is forced before any menu state is set from it.
    if (ShownPage() == TCardsPerTeamRanking::FairPlay)
        mode_ = TableMode;
    if (THMIPopupMenu* menu = PopupMenu()) {
        menu->SetEnabled(ChartMode, ShownPage() != TCardsPerTeamRanking::FairPlay);
        menu->SetEnabled(fairPlayItem, mode_ == TableMode);
        menu->SetChecked(TableMode, mode_ == TableMode);
        menu->SetChecked(ChartMode, mode_ == ChartMode);
    }
    // The base class then updates its own page and venue items.
    TTeamRankingForm::UpdatePopupChecks();
}

void TClassementCartonsParEquipe::ModeClick(Mode mode) {
    mode_ = mode;
    // Choosing the chart while on page 3 moves the window to the yellow page.
    if (mode_ == ChartMode && ShownPage() == TCardsPerTeamRanking::FairPlay)
        Page = TCardsPerTeamRanking::Yellow;
    UpdatePopupChecks();
    Relayout();
}

QString TClassementCartonsParEquipe::Titre_Fenetre() const {
    if (mode_ == TableMode)
        return TTeamRankingForm::Titre_Fenetre();
    const bool finalRanking = LastPlayedDay == CalendarDays && !HasPostponedGames;
    // Yellow uses 24150 and 24151, and red uses 24152 and 24153.
    const std::int32_t title = yellowChartTitle + 2 * (ShownPage() - 1);
    // The id after the final title is for a ranking that is not final.
    return Language().GetString(finalRanking ? title : title + 1) + TitleSuffix();
}

void TClassementCartonsParEquipe::PrintCanvas(TCanvas& canvas) {
    if (mode_ == TableMode || !ranking_) {
        TTeamRankingForm::PrintCanvas(canvas);
        return;
    }
    int x = 0;
    int y = 0;
    BeginPage(canvas, x, y);
    // The page number is passed as the colour, and page 1 and page 2 match Yellow and Red.
    TCardsChart(*this, *ranking_, ShownPage(), ShownVenue()).Paint(canvas, x, y);
    EndPage(canvas, x, y);
}

void TClassementCartonsParEquipe::SaveAsHTML(const QString& fileName) {
    if (mode_ == TableMode || !ranking_) {
        TTeamRankingForm::SaveAsHTML(fileName);
        return;
    }
    // Calls TFormMDITmpl directly, bypassing the TTeamRankingForm override.
    TFormMDITmpl::SaveAsHTML(fileName);
    // If the file cannot be begun, nothing of the chart is written.
    if (!BeginHTMLFile(fileName, Titre_Fenetre()))
        return;
    TCardsChart(*this, *ranking_, ShownPage(), ShownVenue()).WriteHTML();
    EndHTMLFile();
}

TFormMDITmpl* CreateClassementCartonsParEquipe(const TWindowServices& services,
                                               const TParam& parameters) {
    auto* window = new TClassementCartonsParEquipe(services);
    // values[0] is the page and values[1] the venue.
    window->ApplyParameters(parameters.values[0], parameters.values[1]);
    return window;
}
