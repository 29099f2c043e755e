/*
 * Multiple-goal games window, built directly on TFormMDITmpl because it draws several tables per
 * page. Pages 1 and 2 show the two- and three-goal groups of TMultipleGoals. Page 3 shows every
 * group of four or more goals that has players, each under a bold count prefix. Printing, HTML
 * export and the popup checks all read Page and PlaceFilter. In HTML, each heading is its own
 * small table, appended to the file between the ranking tables, which append themselves.
 */
#include "ClassementDoublesTriples.h"

#include "binding/Language.h"
#include "Canvas.h"
#include "menus/HMIPopupMenu.h"
#include "shell/TextFormat.h"
#include "windows/framework/CanvasText.h"

namespace {

constexpr int firstPageItem = 100;
constexpr std::int32_t pageCaptions[] = {42000, 42001, 42002};
constexpr std::int32_t titleTexts[] = {42100, 42102, 42104};
constexpr std::int32_t headingText = 42200;
constexpr std::int32_t noScorerText = 42202;
constexpr std::int32_t noLargeGroupText = 42204;
constexpr std::uint32_t multipleGoalsHelp = 2008;
// The smallest group of page 3.
constexpr int largeGroup = 4;

// HeadingCell passes the enum value to HTMLClass while the classes are registered in this array's
// order, so the two must stay aligned.
const char* const headingClasses[] = {"clsPageMain", "clsGoalsAmount", "clsGoals"};
enum HeadingClass { PageMainClass, GoalsAmountClass, GoalsClass };

} // namespace

TClassementDoublesTriples::TClassementDoublesTriples(const TWindowServices& services)
    : TFormMDITmpl(services, Kind) {
    HelpTopic = multipleGoalsHelp;
    PlaceFilter = 1;
    Page = 1;
    LoadLeagueInfo();
    CreatePopupMenu();
    for (int page = 1; page <= Pages; ++page) {
        // Pages 1 to 3 get items 100 to 102; each lambda captures its own item.
        const int item = firstPageItem + page - 1;
        PopupMenu()->AddItem(
            0, item, [this, item](QAction*) { PageClick(item); }, 0, 0, pageCaptions[page - 1]);
    }
    AddPlaceFilterItems();
    if (TLeagueDataExpanded* league = League())
        goals_ = std::make_unique<TMultipleGoals>(*league, this);
    FinishCreate();
}

QString TClassementDoublesTriples::Titre_Fenetre() const {
    // The title is final only when the last played day is the calendar's last and no game is
    // postponed. Otherwise the next text is used, so page 3 while running gives 42105.
    const bool finalRanking = LastPlayedDay == CalendarDays && !HasPostponedGames;
    const int page = Page >= 1 && Page <= Pages ? Page : 1;
    return Language().GetString(titleTexts[page - 1] + (finalRanking ? 0 : 1)) + TitleSuffix();
}

std::vector<int> TClassementDoublesTriples::LargeGroups() const {
    std::vector<int> groups;
    // GoalCounts lists only counts whose all-games table has players, in ascending order. For
    // example, counts 2, 3 and 5 give the single group 5.
    if (goals_)
        for (int goals : goals_->GoalCounts())
            if (goals >= largeGroup)
                groups.push_back(goals);
    return groups;
}

QString TClassementDoublesTriples::Heading(int goals) {
    // Counts players in the venue shown; without a league the count is 0.
    const int players = goals_ ? goals_->Table(goals, PlaceFilter).Count() : 0;
    return formatWideText(Language().GetString(headingText), {Language().FormatThousands(players)});
}

void TClassementDoublesTriples::PrintCanvas(TCanvas& canvas) {
    int x = 0;
    int y = 0;
    BeginPage(canvas, x, y);
    // The heading of a group ("4 - " in bold before it on page 3), then its players.
    const auto paintGroup = [&](int goals, bool withAmount) {
        // Each group starts again at the margin. ExtendContent runs after the heading and again
        // after the table, so the content area covers both.
        x = Margin();
        if (withAmount) {
            // The saved state restores the font at the end of this scope, so only the count prefix
            // is bold.
            TCanvas::State kept(canvas);
            canvas.SetFontStyle(true, false, false, false);
            const QString amount = QStringLiteral("%1 - ").arg(goals);
            CanvasTextOut(canvas, x, y, amount);
            x += CanvasTextWidth(canvas, amount);
        }
        const QString heading = Heading(goals);
        CanvasTextOut(canvas, x, y, heading);
        x += CanvasTextWidth(canvas, heading);
        y += 2 * LineHeight();
        ExtendContent(x, y);
        // An empty group shows its heading alone.
        if (!goals_ || goals_->Table(goals, PlaceFilter).Count() == 0)
            return;
        x = Margin();
        goals_->Table(goals, PlaceFilter).Paint(x, y, 0, canvas);
        ExtendContent(x, y);
    };
    if (Page != 3) {
        // Page 1 shows 2 goals and page 2 shows 3. Any page other than 3 lands here, so an
        // out-of-range page shows 2 goals.
        paintGroup(Page == 2 ? 3 : 2, false);
    } else if (const std::vector<int> groups = LargeGroups(); groups.empty()) {
        // Page 3 with no group of four or more shows a single message line.
        const QString none = Language().GetString(noLargeGroupText);
        CanvasTextOut(canvas, x, y, none);
        y += 2 * LineHeight();
        ExtendContent(x + CanvasTextWidth(canvas, none), y);
    } else {
        for (int goals : groups)
            paintGroup(goals, true);
    }
    EndPage(canvas, x, y);
}

// One heading table appended to the page between the texts given, with the
// window's classes registered again (each ranking registers its own).
bool TClassementDoublesTriples::AppendHeading(const QString& fileName, const std::string& before,
                                              const std::string& cells, const std::string& after) {
    // AppendToFile reopens the file for appending, and the output is closed afterwards so the next
    // ranking table can append its own part.
    PrepareHTMLExport(fileName);
    for (const char* name : headingClasses)
        AddHTMLClass(name);
    if (!AppendToFile(fileName))
        return false;
    WriteOutput(before + TableTag() + "<tr>" + cells + "</tr></table>" + after);
    CloseOutputFileQuietly();
    return true;
}

std::string TClassementDoublesTriples::HeadingCell(int headingClass, const std::string& content) {
    return "<td " + HTMLClass(std::size_t(headingClass)) + ">" + content + "</td>";
}

void TClassementDoublesTriples::SaveAsHTML(const QString& fileName) {
    TFormMDITmpl::SaveAsHTML(fileName);
    for (const char* name : headingClasses)
        AddHTMLClass(name);
    // BeginHTMLFile writes the document's start. The file is closed at once, because every heading
    // and every table reopens it to append.
    if (!BeginHTMLFile(fileName, Titre_Fenetre()))
        return;
    CloseOutputFileQuietly();
    if (Page != 3) {
        const int goals = Page == 2 ? 3 : 2;
        if (!AppendHeading(fileName, {}, HeadingCell(GoalsAmountClass, EncodeHTML(Heading(goals))),
                           ParagraphBreak()))
            return;
        if (goals_)
            goals_->Table(goals, PlaceFilter)
                .SaveAsHTML(false, Titre_Fenetre(), noScorerText, fileName);
    } else if (const std::vector<int> groups = LargeGroups(); groups.empty()) {
        const QString none = Language().GetString(noLargeGroupText);
        if (!AppendHeading(fileName, {}, HeadingCell(PageMainClass, EncodeHTML(none)), {}))
            return;
    } else {
        for (std::size_t n = 0; n < groups.size(); ++n) {
            const int goals = groups[n];
            // A paragraph break separates each group from the one before it; the first group gets
            // none.
            if (!AppendHeading(fileName, n > 0 ? ParagraphBreak() : std::string(),
                               HeadingCell(GoalsClass, std::to_string(goals) + " - ") +
                                   HeadingCell(GoalsAmountClass, EncodeHTML(Heading(goals))),
                               ParagraphBreak()))
                return;
            goals_->Table(goals, PlaceFilter).SaveAsHTML(false, Titre_Fenetre(), 0, fileName);
        }
    }
    // The file is reopened once more for the end of the document; if that fails, the file is left
    // without its end.
    if (AppendToFile(fileName))
        EndHTMLFile();
}

void TClassementDoublesTriples::SaveAsXML(const QString& fileName, int pass) {
    TFormMDITmpl::SaveAsXML(fileName, pass);
    if (goals_)
        goals_->Table(Page == 1 ? 2 : 3, PlaceFilter).SaveAsXML(Titre_Fenetre(), 0, fileName, pass);
}

void TClassementDoublesTriples::UpdatePopupChecks() {
    if (!PopupMenu())
        return;
    for (int page = 1; page <= Pages; ++page)
        PopupMenu()->SetChecked(firstPageItem + page - 1, page == Page);
    CheckPlaceFilterItem(true);
    // The caption is refreshed because the title depends on the page.
    RefreshCaption();
}

void TClassementDoublesTriples::PageClick(int item) {
    if (Page >= 1 && Page <= Pages)
        PopupMenu()->SetChecked(firstPageItem + Page - 1, false);
    // No range check here: the only items wired to PageClick are 100 to 102, which give pages 1 to
    // 3.
    Page = std::uint8_t(item - firstPageItem + 1);
    PopupMenu()->SetChecked(item, true);
    RefreshCaption();
    Relayout();
}

TFormMDITmpl* CreateClassementDoublesTriples(const TWindowServices& services,
                                             const TParam& parameters) {
    auto* window = new TClassementDoublesTriples(services);
    const int page = parameters.values[0];
    const int venue = parameters.values[1];
    window->SetPage(page >= 1 && page <= TClassementDoublesTriples::Pages ? page : 1);
    window->SetPlaceFilter(venue >= 1 && venue <= TMultipleGoals::VenueCount ? venue : 1);
    return window;
}
