/*
 * A window comparing a standings table of the open season with the previous season's at one chosen
 * matchday. Page picks the table: 1 league points, 2 attack, 3 defence. The constructor builds a
 * TTableGapComparison from the open league and the previous season's file, starts at the last
 * played matchday, and builds a popup whose items change Page or matchday_ and relayout. Printing,
 * the text export and the HTML export all take ListedTeams and read comparison_ for the same Page
 * and matchday_, so they always show the same rows. CreateTableGapWindow makes no window when no
 * league is open.
 */
#include "ClassementComparaison.h"

#include "binding/GestLeague.h"
#include "binding/Language.h"
#include "binding/PrmSoftwareBase.h"
#include "Canvas.h"
#include "menus/HMIPopupMenu.h"
#include "shell/TextFormat.h"
#include "utilities/TextUtilities.h"
#include "windows/framework/CanvasText.h"
#include "windows/table/LeagueDataExpanded.h"

#include <algorithm>

namespace {
constexpr std::uint32_t helpTopic = 2029;
constexpr int tableCaptions = 51500; // league, attack, defence; then "Matchday"
constexpr int titleTexts = 51600;    // league, attack, defence
constexpr int pointGapText = 51700, goalGapText = 51701, notFoundText = 51702;
constexpr int noDataText = 54199;
constexpr int bodyFont = 2, imageSizeNumber = 18;
// Appended to ranks, so rank 5 shows as "5°".
const QString degree = QStringLiteral("\u00b0");

// The twelve classes of the page, in registration order.
const char* const htmlClasses[] = {
    "clsTeamTitle",   "clsYearPreviousTitle", "clsYearCurrentTitle", "clsPointsTitle",
    "clsTeam",        "clsTeamLoved",         "clsYearPrevious",     "clsYearPreviousLoved",
    "clsYearCurrent", "clsYearCurrentLoved",  "clsPoints",           "clsPointsLoved"};
// Indices match htmlClasses. Each body class is followed by its "Loved" variant, so adding 1 picks
// the favourite team's class.
enum HtmlClass : int {
    ClsTeamTitle,
    ClsPreviousTitle,
    ClsCurrentTitle,
    ClsPointsTitle,
    ClsTeam,
    ClsPrevious = 6,
    ClsCurrent = 8,
    ClsPoints = 10
};
} // namespace

TFicheClassementComparaison::TFicheClassementComparaison(const TWindowServices& services)
    : TFormMDITmpl(services, Kind) {
    HelpTopic = helpTopic;
    Page = 1;
    CreatePopupMenu();
    LoadLeagueInfo();
    // comparison_ must exist before BuildPopup and the first matchday_, which both ask it for the
    // last played matchday.
    comparison_ = std::make_unique<TTableGapComparison>(*League(), PreviousSeasonFile());
    matchday_ = comparison_->LastPlayed();
    BuildPopup();
    LoadTeamBlazons(false);
    FinishCreate();
}

TFicheClassementComparaison::~TFicheClassementComparaison() = default;

// The season that begins one year before the open one, same league.
std::string TFicheClassementComparaison::PreviousSeasonFile() const {
    const TGestLeague* catalogue = Services().catalogue;
    // An empty path is returned when there is no catalogue, the search fails or nothing is found.
    if (!catalogue)
        return {};
    int count = 1;
    int index = 0;
    bool found = false;
    if (!catalogue->FindPreviousSeasons(FirstYear, TLanguage::AnsiToWide(Country), LeagueName,
                                        found, count, &index) ||
        !found)
        return {};
    return catalogue->GetEntryPath(index);
}

void TFicheClassementComparaison::BuildPopup() {
    THMIPopupMenu* popup = PopupMenu();
    popup->BeginBuild();
    // Table items use ids LeagueItem to LeagueItem + 2 and captions from tableCaptions onward.
    for (int table = 1; table <= 3; ++table)
        popup->AddItem(
            0, LeagueItem + table - 1,
            [this, table](QAction*) {
                SetTable(table);
                RefreshCaption();
                Relayout();
            },
            0, 0, tableCaptions + table - 1);
    const int last = comparison_->LastPlayed();
    // The matchday submenu is built only when more than one matchday has been played. Item ids are
    // MatchdayMenu + d.
    if (last > 1) {
        popup->AddSeparator(0);
        popup->AddItem(0, MatchdayMenu, nullptr, 0, 0, tableCaptions + 3);
        for (int d = 1; d <= last; ++d)
            popup->AddTextItem(
                MatchdayMenu, MatchdayMenu + d,
                [this, d](QAction*) {
                    matchday_ = d;
                    UpdatePopupChecks();
                    RefreshCaption();
                    Relayout();
                },
                0, QString(), Language().OrdinalNumber(d, true));
    }
    popup->EndBuild();
}

void TFicheClassementComparaison::SetTable(int table) {
    // Any value outside 1 to 3 falls back to the league table, so the factory's raw parameter is
    // accepted as given.
    Page = std::uint8_t(table >= 1 && table <= 3 ? table : 1);
    UpdatePopupChecks();
}

void TFicheClassementComparaison::UpdatePopupChecks() {
    THMIPopupMenu* popup = PopupMenu();
    if (!popup)
        return;
    for (int table = 1; table <= 3; ++table)
        popup->SetChecked(LeagueItem + table - 1, table == Page);
    for (int d = 1; d <= comparison_->LastPlayed(); ++d)
        popup->SetChecked(MatchdayMenu + d, d == matchday_);
}

QString TFicheClassementComparaison::Season(bool previous) const {
    // The previous season shifts both FirstYear and LastYear back by one.
    const int shift = previous ? 1 : 0;
    return TGestLeague::FormatSeason(std::uint16_t(FirstYear - shift),
                                     std::uint16_t(LastYear - shift), true);
}

QString TFicheClassementComparaison::GapHeader() const {
    // Page 1 compares points, and the other tables compare goals.
    return Language().GetString(Page == 1 ? pointGapText : goalGapText);
}

QString TFicheClassementComparaison::Titre_Fenetre() const {
    const int table = Page >= 1 && Page <= 3 ? Page : 1;
    // The table's title text takes the matchday ordinal and both seasons, and is then joined with
    // the country and the league name.
    const QString text = formatWideText(Language().GetString(titleTexts + table - 1),
                                        {MatchdayOrdinal(matchday_), Season(false), Season(true)});
    return formatWideText(QStringLiteral("%s - %s - %s"),
                          {text, TranslatedCountry, TLanguage::AnsiToWide(LeagueName)});
}

std::vector<int> TFicheClassementComparaison::ListedTeams() const {
    std::vector<int> teams;
    for (int position = 1; position <= TeamCount; ++position) {
        // Position 0 of TeamOrder is not used. A missing or out-of-range entry falls back to the
        // position number itself.
        int team = position < int(TeamOrder.size()) ? TeamOrder[std::size_t(position)] : 0;
        if (team < 1 || team > TeamCount)
            team = position;
        // Teams not listed for this table and matchday are left out of all outputs.
        if (comparison_->IsListed(team, Page, matchday_))
            teams.push_back(team);
    }
    return teams;
}

QString TFicheClassementComparaison::ValueAndRank(int season, int team) const {
    const TTableGapComparison::Cell& cell = comparison_->At(season, team, Page, matchday_);
    // For example, value 45 at rank 3 gives "45 (3°)".
    return QStringLiteral("%1 (%2%3)").arg(cell.value).arg(cell.rank).arg(degree);
}

void TFicheClassementComparaison::PrintCanvas(TCanvas& canvas) {
    int x = 0;
    int y = 0;
    BeginPage(canvas, x, y);
    const int L = LineHeight();
    const int S = SpaceWidth;
    const std::vector<int> teams = ListedTeams();
    // Nothing played shows the no-data text; played matchdays but no listed team show the
    // not-found text.
    if (comparison_->LastPlayed() == 0 || teams.empty()) {
        const QString text =
            Language().GetString(comparison_->LastPlayed() == 0 ? noDataText : notFoundText);
        CanvasTextOut(canvas, x, y, text);
        ExtendContent(x + CanvasTextWidth(canvas, text), y + 2 * L);
        y += 2 * L;
        EndPage(canvas, x, y);
        return;
    }
    const auto bold = [&](int team) {
        canvas.SetFontStyle(team == FavoriteTeam, false, false, false);
    };
    // Team column: blazon, then name.
    const int side = std::max(1, L - 2);
    int blazonOffset = 0;
    int nameWidth = 0;
    for (std::size_t n = 0; n < teams.size(); ++n) {
        const int team = teams[n];
        const int rowY = y + int(n + 1) * L;
        QImage bitmap;
        // blazonOffset is set once any blazon is drawn. The name column then starts past the
        // blazon and a space.
        if (TeamBlazonBitmap(team, Qt::white, bitmap, side, side)) {
            DrawGraphic(canvas, x, rowY + 1, bitmap);
            blazonOffset = side + S;
        }
        bold(team);
        CanvasTextOut(canvas, x + blazonOffset, rowY, TeamName(team));
        nameWidth = std::max(nameWidth, CanvasTextWidth(canvas, TeamName(team)));
    }
    // The value columns start two spaces past the widest name.
    int column = x + blazonOffset + nameWidth + 2 * S;
    // Headers in the body font made smaller.
    const TPrmSoftwareBase& settings = Settings();
    const int size = settings.GetFontSize(bodyFont);
    // Headers shrink by two sizes from size 3 up; size 2 becomes 1 and smaller sizes stay. A body
    // size of 10 gives 8.
    const auto headerFont = [&] {
        canvas.SetFont(settings.GetFontName(bodyFont),
                       size >= 3   ? size - 2
                       : size == 2 ? 1
                                   : size,
                       false, false);
    };
    const auto bodyFontBack = [&] {
        canvas.SetFont(settings.GetFontName(bodyFont), size, settings.GetFontBold(bodyFont),
                       settings.GetFontItalic(bodyFont));
    };
    const auto centredHeader = [&](const QString& text, int left, int width) {
        headerFont();
        CanvasTextOut(canvas, left + (width - CanvasTextWidth(canvas, text)) / 2, y, text);
        bodyFontBack();
    };
    for (const int season :
         {TTableGapComparison::PreviousSeason, TTableGapComparison::OpenSeason}) {
        int valueWidth = 0;
        int rankWidth = 0;
        // Each team is measured in its own weight (bold for the favourite), so the widths fit
        // every row.
        for (int team : teams) {
            bold(team);
            const TTableGapComparison::Cell& cell = comparison_->At(season, team, Page, matchday_);
            valueWidth = std::max(valueWidth, CanvasTextWidth(canvas, QString::number(cell.value)));
            rankWidth = std::max(rankWidth, CanvasTextWidth(canvas, QString::number(cell.rank)));
        }
        // The rank mark is measured bold whenever there is a favourite, the wider case.
        canvas.SetFontStyle(FavoriteTeam != 0, false, false, false);
        const int markWidth = CanvasTextWidth(canvas, QStringLiteral("(%1)").arg(degree));
        const QString header = Season(season == TTableGapComparison::PreviousSeason);
        headerFont();
        const int headerWidth = CanvasTextWidth(canvas, header);
        bodyFontBack();
        // The column is as wide as its header or its widest value, space and rank, whichever is
        // larger.
        const int width = std::max(headerWidth, valueWidth + rankWidth + markWidth + S);
        centredHeader(header, column, width);
        for (std::size_t n = 0; n < teams.size(); ++n) {
            const int team = teams[n];
            const int rowY = y + int(n + 1) * L;
            const TTableGapComparison::Cell& cell = comparison_->At(season, team, Page, matchday_);
            bold(team);
            const QString value = QString::number(cell.value);
            // Values are right-aligned on valueWidth; the rank follows one space after.
            CanvasTextOut(canvas, column + valueWidth - CanvasTextWidth(canvas, value), rowY,
                          value);
            CanvasTextOut(canvas, column + valueWidth + S, rowY,
                          QStringLiteral("(%1%2)").arg(cell.rank).arg(degree));
        }
        column += width + 2 * S;
    }
    // Gap column.
    int gapWidth = 0;
    headerFont();
    const int headerWidth = CanvasTextWidth(canvas, GapHeader());
    bodyFontBack();
    for (int team : teams) {
        bold(team);
        gapWidth = std::max(
            gapWidth, CanvasTextWidth(canvas, QString::fromStdString(TTableGapComparison::GapText(
                                                  comparison_->Gap(team, Page, matchday_)))));
    }
    // The gap column's width is the larger of its header and its widest gap text.
    const int width = std::max(headerWidth, gapWidth);
    centredHeader(GapHeader(), column, width);
    for (std::size_t n = 0; n < teams.size(); ++n) {
        bold(teams[n]);
        CanvasTextOut(canvas, column, y + int(n + 1) * L,
                      QString::fromStdString(TTableGapComparison::GapText(
                          comparison_->Gap(teams[n], Page, matchday_))));
    }
    canvas.SetFontStyle(false, false, false, false);
    x = column + width + S;
    // y moves past the header row, one row per team and two more lines.
    y += int(teams.size() + 3) * L;
    ExtendContent(x, y);
    EndPage(canvas, x, y);
}

void TFicheClassementComparaison::SaveAsText(const QString& fileName) {
    // The base class save runs first, and the page is written only if the file opens.
    TFormMDITmpl::SaveAsText(fileName);
    if (!BeginTextFile(fileName, Titre_Fenetre()))
        return;
    // Header fields follow the row order: previous season, open season, then the gap.
    WriteTextLine(Season(true) + QLatin1Char(' ') + Season(false) + QLatin1Char(' ') + GapHeader());
    for (int team : ListedTeams())
        WriteTextLine(TeamName(team) + QLatin1Char(' ') +
                      ValueAndRank(TTableGapComparison::PreviousSeason, team) + QLatin1Char(' ') +
                      ValueAndRank(TTableGapComparison::OpenSeason, team) + QLatin1Char(' ') +
                      QString::fromStdString(
                          TTableGapComparison::GapText(comparison_->Gap(team, Page, matchday_))));
    EndTextFile();
}

void TFicheClassementComparaison::SaveAsHTML(const QString& fileName) {
    TFormMDITmpl::SaveAsHTML(fileName);
    // Classes are registered before the file begins and in htmlClasses order, so HTMLClass(index)
    // matches the enum values.
    for (const char* name : htmlClasses)
        AddHTMLClass(name);
    if (!BeginHTMLFile(fileName, Titre_Fenetre()))
        return;
    const auto cls = [this](int htmlClass) { return HTMLClass(std::size_t(htmlClass)); };
    const bool blazons = HasBlazons(false);
    const int size = Settings().GetNumber(imageSizeNumber);
    std::string page = "<center>" + TableTag() + "<tr><td " + cls(ClsTeamTitle) + ">&nbsp;</td>";
    // With blazons, an extra title cell keeps the header aligned with the blazon column.
    if (blazons)
        page += "<td " + cls(ClsTeamTitle) + ">&nbsp;</td>";
    page += "<td " + cls(ClsPreviousTitle) + ">&nbsp;" + EncodeHTML(Season(true)) +
            "&nbsp;</td><td " + cls(ClsCurrentTitle) + ">&nbsp;" + EncodeHTML(Season(false)) +
            "&nbsp;</td><td nowrap=\"nowrap\" " + cls(ClsPointsTitle) + ">&nbsp;" +
            EncodeHTML(GapHeader()) + "&nbsp;</td></tr>";
    const auto valueCell = [&](int htmlClass, const QString& text) {
        return "<td " + cls(htmlClass) + ">&nbsp;" + EncodeHTML(text) + "&nbsp;</td>";
    };
    for (int team : ListedTeams()) {
        const int loved = team == FavoriteTeam ? 1 : 0;
        page += "<tr><td nowrap=\"nowrap\" " + cls(ClsTeam + loved) + ">";
        if (blazons) {
            const QString picture = SaveBlazonPicture(team, size, size, fileName);
            // A team without a saved picture gets a non-breaking space, so the cell is not left
            // empty.
            page += picture.isEmpty() ? std::string("&nbsp;")
                                      : ImageTag(picture, size, size, EncodeHTML(TeamName(team)));
            page += "</td><td " + cls(ClsTeam + loved) + ">";
        }
        page += "&nbsp;" + EncodeHTML(TeamName(team)) + "&nbsp;</td>" +
                valueCell(ClsPrevious + loved,
                          ValueAndRank(TTableGapComparison::PreviousSeason, team)) +
                valueCell(ClsCurrent + loved, ValueAndRank(TTableGapComparison::OpenSeason, team)) +
                valueCell(ClsPoints + loved, QString::fromStdString(TTableGapComparison::GapText(
                                                 comparison_->Gap(team, Page, matchday_)))) +
                "</tr>";
    }
    page += "</table></center>";
    WriteOutput(page);
    EndHTMLFile();
}

TFormMDITmpl* CreateTableGapWindow(const TWindowServices& services, const TParam& parameters) {
    // Both an empty openLeague function and one returning null give no window, since the
    // constructor dereferences League().
    if (!services.openLeague || !services.openLeague())
        return nullptr;
    auto window = std::make_unique<TFicheClassementComparaison>(services);
    window->SetTable(parameters.values[0]);
    window->RefreshCaption();
    // The caller takes ownership of the window.
    return window.release();
}
