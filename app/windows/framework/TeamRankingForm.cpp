/*
 * A window of team rankings that keeps one TPrintTable for each page, venue and, with a matchday
 * sub-menu, each played matchday, stored flat in tables_. CreateMenuAndLoadLeague must run first.
 * It loads the league, fixes matchdays_, builds every table and builds the popup; the derived
 * window then fills the tables through FillTable. The page, venue and matchday items only change
 * which table ShownTable returns. Painting, the total line and the three exports all read that
 * table.
 */
#include "TeamRankingForm.h"

#include "binding/Language.h"
#include "binding/PrmSoftwareBase.h"
#include "Canvas.h"
#include "CanvasText.h"
#include "menus/HMIPopupMenu.h"
#include "PrintTable.h"

#include <algorithm>

namespace {
// Language string ids: the text Paint shows for an empty table, and the caption of the total line.
constexpr std::int32_t noRowText = 22399;
constexpr std::int32_t totalText = 49302;
// Settings numbers: the histogram's smallest and largest bar width.
constexpr int barMinimumNumber = 19;
constexpr int barMaximumNumber = 20;
} // namespace

TTeamRankingForm::TTeamRankingForm(const TWindowServices& services, int kind,
                                   std::vector<TPage> pages)
    : TFormMDITmpl(services, kind), pages_(std::move(pages)) {}

TTeamRankingForm::~TTeamRankingForm() = default;

void TTeamRankingForm::CreateMenuAndLoadLeague(std::uint32_t helpTopic,
                                               std::int32_t matchdayCaption) {
    HelpTopic = helpTopic;
    Page = 1;
    PlaceFilter = 1;
    LoadLeagueInfo();
    LoadTeamBlazons(false);
    if (matchdayCaption != 0) {
        // matchdays_ is at least 1 even before any game is played. The table count is pages ×
        // VenueCount × matchdays_; for example, 2 pages and 5 played days give 2 × 3 × 5 = 30
        // tables.
        matchdays_ = std::max<int>(LastPlayedDay, 1);
        ShownDay = std::uint8_t(matchdays_);
    }
    for (std::size_t page = 0; page < pages_.size(); ++page)
        for (int n = 0; n < VenueCount * matchdays_; ++n) {
            auto table = std::make_unique<TPrintTable>(*this);
            // A styleVariant of 0 selects the page's own number as the HTML style sheet's page.
            const int variant = pages_[page].styleVariant;
            table->Init(StyleKind, variant != 0 ? variant : int(page) + 1,
                        pages_[page].integerValues);
            tables_.push_back(std::move(table));
        }

    CreatePopupMenu();
    PopupMenu()->BeginBuild();
    for (std::size_t page = 0; page < pages_.size(); ++page) {
        // A page with caption 0 gets no item, as in a window of one page.
        if (pages_[page].captionId == 0)
            continue;
        // Item ids are FirstPageItem + page index; PageClick subtracts FirstPageItem to get the
        // page back.
        const int item = FirstPageItem + int(page);
        PopupMenu()->AddItem(
            0, item, [this, item](QAction*) { PageClick(item); }, 0, 0, pages_[page].captionId);
    }
    if (matchdayCaption != 0) {
        PopupMenu()->AddSeparator(0);
        // This caption item has no handler and is the parent of the matchday items. Each matchday
        // item's id is MatchdayMenuItem + matchday.
        PopupMenu()->AddItem(0, MatchdayMenuItem, nullptr, 0, 0, matchdayCaption);
        for (int matchday = 1; matchday <= LastPlayedDay; ++matchday) {
            const int item = MatchdayMenuItem + matchday;
            PopupMenu()->AddTextItem(
                MatchdayMenuItem, item, [this, item](QAction*) { MatchdayClick(item); }, 0,
                QString(), QString::number(matchday));
        }
    }
    AddOwnItems();
    AddPlaceFilterItems();
}

int TTeamRankingForm::ShownPage() const {
    // Out-of-range page and venue values fall back to 1.
    return Page >= 1 && Page <= PageCount() ? Page : 1;
}

int TTeamRankingForm::ShownVenue() const {
    return PlaceFilter >= 1 && PlaceFilter <= VenueCount ? PlaceFilter : 1;
}

int TTeamRankingForm::ShownMatchday() const {
    // With a single matchday table the answer is 1, whatever ShownDay holds; this includes windows
    // without a matchday sub-menu.
    if (matchdays_ == 1)
        return 1;
    return ShownDay >= 1 && ShownDay <= matchdays_ ? ShownDay : matchdays_;
}

void TTeamRankingForm::SetMatchday(int matchday) {
    // A matchday of 0 or out of range selects the last one.
    ShownDay = std::uint8_t(matchday >= 1 && matchday <= matchdays_ ? matchday : matchdays_);
    UpdatePopupChecks();
}

TPrintTable& TTeamRankingForm::ShownTable() const {
    return Table(ShownPage(), ShownVenue(), ShownMatchday());
}

TPrintTable& TTeamRankingForm::Table(int page, int venue, int matchday) const {
    // All three arguments are 1-based and must be in range. Example: page 2, venue 3, matchday 4
    // with matchdays_ 5 gives ((1 × 3 + 2) × 5) + 3 = 28.
    return *tables_[std::size_t(((page - 1) * VenueCount + venue - 1) * matchdays_ + matchday - 1)];
}

void TTeamRankingForm::ApplyParameters(int page, int venue) {
    SetPage(page >= 1 && page <= PageCount() ? page : 1);
    SetPlaceFilter(venue >= 1 && venue <= VenueCount ? venue : 1);
}

void TTeamRankingForm::FillTable(int page, int venue, const TTeamRankingValues& values,
                                 int matchday) {
    TPrintTable& table = Table(page, venue, matchday);
    const bool blazons = HasBlazons(false);
    const bool integers = pages_[std::size_t(page - 1)].integerValues;
    for (std::size_t n = 0; n < values.size(); ++n) {
        // A team without a value gets no row; team numbers are the index plus 1.
        if (!values[n])
            continue;
        const int team = int(n) + 1;
        const bool favourite = team == FavoriteTeam;
        const QImage* blazon = blazons ? TeamBlazon(team, false) : nullptr;
        // A team without a blazon, or a window without blazons, gets a null image.
        const QImage picture = blazon ? *blazon : QImage();
        // Integer pages truncate the value through the cast, so 2.7 is shown as 2.
        if (integers)
            table.AddIntegerWithPicture(TeamName(team), favourite, false, std::int32_t(*values[n]),
                                        picture);
        else
            table.AddRealWithPicture(TeamName(team), favourite, false, *values[n], picture);
    }
    table.Sort(pages_[std::size_t(page - 1)].ascending);
}

QString TTeamRankingForm::Titre_Fenetre() const {
    // The ranking is final once the last played day reaches the calendar's end with no postponed
    // games. Final rankings use finalTitleId; all others use the id after it.
    const bool finalRanking = LastPlayedDay == CalendarDays && !HasPostponedGames;
    const std::int32_t finalTitle = pages_[std::size_t(ShownPage() - 1)].finalTitleId;
    return Language().GetString(finalRanking ? finalTitle : finalTitle + 1) + TitleSuffix();
}

void TTeamRankingForm::PrintCanvas(TCanvas& canvas) {
    int x = 0;
    int y = 0;
    BeginPage(canvas, x, y);
    TPrintTable& table = ShownTable();
    // Bars start at 0 unless SetBarsFromMinimum chose the settings' smallest width.
    const int barMinimum = barsFromMinimum_ ? Settings().GetNumber(barMinimumNumber) : 0;
    table.SetDisplay(true, true, true, barMinimum, Settings().GetNumber(barMaximumNumber));
    table.Paint(x, y, noRowText, canvas);
    // The content is extended after the table and again after the total, so both fit the scrolled
    // area.
    ExtendContent(x, y);
    if (totalLine_)
        PaintTotal(canvas, y);
    EndPage(canvas, x, y);
}

void TTeamRankingForm::PaintTotal(TCanvas& canvas, int& y) {
    const QString caption = Language().GetString(totalText);
    const QString total = QStringLiteral("%1").arg(ShownTable().Total());
    int captionWidth = 0;
    {
        TCanvas::State kept(canvas);
        canvas.SetFontStyle(false, false, true, false);
        CanvasTextOut(canvas, Margin(), y, caption);
        captionWidth = CanvasTextWidth(canvas, caption);
    }
    // The total is placed after the caption plus two space widths.
    const int totalX = Margin() + 2 * SpaceWidth + captionWidth;
    CanvasTextOut(canvas, totalX, y, total);
    y += 2 * LineHeight();
    ExtendContent(totalX + CanvasTextWidth(canvas, total) + Margin(), y);
}

void TTeamRankingForm::SaveAsText(const QString& fileName) {
    // The base class's save runs first; the shown table then writes to the same file name.
    TFormMDITmpl::SaveAsText(fileName);
    ShownTable().SaveAsText(Titre_Fenetre(), emptySaveText_, fileName);
}

void TTeamRankingForm::SaveAsHTML(const QString& fileName) {
    TFormMDITmpl::SaveAsHTML(fileName);
    ShownTable().SaveAsHTML(Titre_Fenetre(), emptySaveText_, fileName);
}

void TTeamRankingForm::SaveAsXML(const QString& fileName, int pass) {
    TFormMDITmpl::SaveAsXML(fileName, pass);
    ShownTable().SaveAsXML(Titre_Fenetre(), emptySaveText_, fileName, pass);
}

void TTeamRankingForm::UpdatePopupChecks() {
    if (!PopupMenu())
        return;
    // Only pages with a caption have items to check.
    for (int page = 1; page <= PageCount(); ++page)
        if (pages_[std::size_t(page - 1)].captionId != 0)
            PopupMenu()->SetChecked(FirstPageItem + page - 1, page == ShownPage());
    // Matchday items are checked only when the sub-menu was built.
    if (PopupMenu()->FindItem(MatchdayMenuItem))
        for (int matchday = 1; matchday <= LastPlayedDay; ++matchday)
            PopupMenu()->SetChecked(MatchdayMenuItem + matchday, matchday == ShownMatchday());
    CheckPlaceFilterItem(true);
    RefreshCaption();
}

void TTeamRankingForm::MatchdayClick(int item) {
    // The item id less MatchdayMenuItem is the matchday. Relayout then redraws the newly chosen
    // table.
    ShownDay = std::uint8_t(item - MatchdayMenuItem);
    UpdatePopupChecks();
    Relayout();
}

void TTeamRankingForm::PageClick(int item) {
    // The item id less FirstPageItem, plus 1, gives the 1-based page.
    Page = std::uint8_t(item - FirstPageItem + 1);
    UpdatePopupChecks();
    Relayout();
}
