/*
 * Paints and exports to HTML the window's two pages. PrintCanvas and SaveAsHTML branch on page_.
 * The matches page lists each matchday's listed games under date lines, with optional place and
 * first-leg columns, followed by an exempt line. The previous-results page gives one row per
 * earlier meeting of each listed pair, with win, draw and loss counts on the pair's last row.
 * Canvas painting first measures the column widths, then draws, calls ExtendContent to grow the
 * content area, and starts a new print page when a block would pass PageBottom.
 */
#include "ProchainesJournees.h"

#include "binding/Language.h"
#include "shell/TextFormat.h"
#include "windows/framework/CanvasText.h"

#include <Canvas.h>

#include <algorithm>

namespace {
constexpr int notPlayedText = 20202, exemptText = 20205, matchdayHeadingText = 20206;
constexpr int winsText = 20300, drawsText = 20301, lossesText = 20302;
// The same text is drawn between the teams and measured for the dash column's width.
const QString dash = QStringLiteral(" - ");

} // namespace

void TProchainesJournees::PrintCanvas(TCanvas& canvas) {
    int x = 0;
    int y = 0;
    BeginPage(canvas, x, y);
    canvas.SetTextAlignment(TCanvas::AlignLeft | TCanvas::AlignTop);
    canvas.SetBrush(Qt::white, TCanvas::BrushStyle::Clear);
    if (page_ == PreviousResultsPage)
        PaintPreviousResults(canvas, x, y);
    else
        PaintMatches(canvas, x, y);
    EndPage(canvas, x, y);
}

void TProchainesJournees::PaintMatches(TCanvas& canvas, int x, int& y) {
    const int line = LineHeight();
    for (const TNextMatchdays::Matchday& matchday : next_.Matchdays()) {
        // A new print page starts when the heading plus three more lines would pass the page
        // bottom.
        if (Printing && y + 4 * line > PageBottom())
            NewPrintPage(canvas, x, y);
        UseBodyFont(canvas);
        canvas.SetFontStyle(true, false, false, false);
        const QString heading = Heading(matchday, false);
        CanvasTextOut(canvas, x, y, heading);
        ExtendContent(x + CanvasTextWidth(canvas, heading), y + line);
        // The heading takes one line and is followed by a blank line.
        y += 2 * line;
        // Lines: a date line at each new date, then one per listed game.
        struct Row {
            int line;
            const TNextMatchdays::Game* game;
            QDate date;
        };
        std::vector<Row> rows;
        int lines = 0;
        // A date row is inserted before the first game of each new date, so rows get consecutive
        // line numbers. Example: three games on two dates give five rows, numbered 0 to 4.
        for (const TNextMatchdays::DatedGame& listed : next_.ListedByDate(matchday)) {
            if (listed.newDate)
                rows.push_back({lines++, nullptr, listed.game->date});
            rows.push_back({lines++, listed.game, listed.game->date});
        }
        const bool places = next_.Current() != 0;
        // With places there are 7 columns (home, place, dash, away, place, two first-leg cells);
        // without them there are 5.
        std::vector<std::vector<QString>> columns(places ? 7 : 5);
        for (const Row& row : rows) {
            if (!row.game)
                continue;
            const TNextMatchdays::Game& game = *row.game;
            std::vector<QString> cells{Team(game.home)};
            if (places)
                cells.push_back(Place(game.home, true));
            cells.push_back(dash);
            cells.push_back(Team(game.away));
            if (places)
                cells.push_back(Place(game.away, false));
            const auto [homeLeg, awayLeg] = FirstLegColumns(matchday, game);
            cells.push_back(homeLeg);
            cells.push_back(awayLeg);
            // cells always holds exactly one entry per column, so columns[c] gets one text per
            // game in row order; gameIndex reads them back in the same order.
            for (std::size_t c = 0; c < columns.size(); ++c)
                columns[c].push_back(cells[c]);
        }
        // Column edges from the widest text of each, in bold for safety.
        std::vector<int> lefts;
        int left = x;
        // The last two columns hold the first legs and are pushed two spaces to the right of the
        // team columns.
        const std::size_t teamColumns = columns.size() - 2;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (c == teamColumns)
                left += 2 * SpaceWidth;
            lefts.push_back(left);
            UseBodyFont(canvas);
            // Text columns are measured with the first style flag set and first-leg columns with
            // the second, so a favourite team drawn with the first flag still fits.
            canvas.SetFontStyle(c < teamColumns, c >= teamColumns, false, false);
            // The dash column starts from the dash's own width, which is index 2 with places and 1
            // without, so it has a width even when there are no games.
            int widest = c == (places ? 2u : 1u) ? CanvasTextWidth(canvas, dash) : 0;
            for (const QString& text : columns[c])
                widest = std::max(widest, CanvasTextWidth(canvas, text));
            left += widest;
        }
        // The table's right edge: date rows are right-aligned to it.
        const int right = left;
        int gameIndex = 0;
        for (const Row& row : rows) {
            const int rowY = y + row.line * line;
            if (!row.game) {
                UseBodyFont(canvas);
                canvas.SetFontStyle(false, true, false, false);
                const QString date = Language().StringDate(std::uint8_t(row.date.day()),
                                                           std::uint8_t(row.date.month()),
                                                           row.date.year(), true, false);
                const int width = CanvasTextWidth(canvas, date);
                // Example: x 0, right 300 and a date 120 wide give x 180; a date 350 wide is drawn
                // at x instead, and the content is extended to its end.
                CanvasTextOut(canvas, x + width <= right ? right - width : x, rowY, date);
                ExtendContent(std::max(right, x + width), rowY + line);
                continue;
            }
            for (std::size_t c = 0; c < columns.size(); ++c) {
                UseBodyFont(canvas);
                // Only the favourite team's name cell gets the first style flag: column 0 for
                // home, column 3 or 2 for away.
                const bool team = (c == 0 && row.game->home == FavoriteTeam) ||
                                  (c == (places ? 3u : 2u) && row.game->away == FavoriteTeam);
                canvas.SetFontStyle(team, c >= teamColumns, false, false);
                canvas.SetBrush(Qt::white, TCanvas::BrushStyle::Clear);
                CanvasTextOut(canvas, lefts[c], rowY, columns[c][std::size_t(gameIndex)]);
            }
            ++gameIndex;
            ExtendContent(right, rowY + line);
        }
        UseBodyFont(canvas);
        const QString exempt = ExemptEntries(matchday);
        int used = lines;
        // An exempt line appears when there are entries or an odd number of teams; it sits after
        // one blank line below the rows, and an empty matchday still reserves one row line.
        if (!exempt.isEmpty() || next_.TeamCount() % 2 == 1) {
            canvas.SetFontStyle(false, true, false, false);
            const QString text = Language().GetString(exemptText) + QLatin1Char(' ') + exempt;
            const int exemptY = y + (std::max(lines, 1) + 1) * line;
            CanvasTextOut(canvas, x, exemptY, text);
            ExtendContent(x + CanvasTextWidth(canvas, text), exemptY + line);
            used = std::max(lines, 1) + 2;
        }
        // Example: 5 lines with an exempt line put it at y + 6 lines, and y advances 8 lines;
        // without one, y advances 6.
        y += (used + 1) * line;
    }
    UseBodyFont(canvas);
    ExtendContent(0, y);
}

std::pair<QString, QString>
TProchainesJournees::FirstLegColumns(const TNextMatchdays::Matchday& matchday,
                                     const TNextMatchdays::Game& game) const {
    // The results are two empty strings without first legs, the "not played" text and an empty
    // string when unplayed, else " (2 " and "- 1)" for a 2-1 first leg.
    if (!ShowsFirstLegs(matchday))
        return {};
    int homeGoals = 0;
    int awayGoals = 0;
    if (!next_.FirstLegOf(matchday, game, homeGoals, awayGoals))
        return {Language().GetString(notPlayedText), QString()};
    return {QStringLiteral(" (%1 ").arg(homeGoals), QStringLiteral("- %1)").arg(awayGoals)};
}

void TProchainesJournees::PaintPreviousResults(TCanvas& canvas, int x, int& y) {
    const int line = LineHeight();
    const TLanguage& language = Language();
    for (const TNextMatchdays::Matchday& matchday : next_.Matchdays()) {
        UseBodyFont(canvas);
        canvas.SetFontStyle(true, false, false, false);
        const QString heading = Heading(matchday, true);
        CanvasTextOut(canvas, x, y, heading);
        ExtendContent(x + CanvasTextWidth(canvas, heading), y + line);
        y += 2 * line;
        // Only listed games with at least one earlier meeting are shown.
        std::vector<const TNextMatchdays::Game*> shown;
        for (const TNextMatchdays::Game& game : matchday.games)
            if (next_.IsListed(game) && !game.previous.empty())
                shown.push_back(&game);
        // Widths of the team columns and the right-aligned record columns.
        UseBodyFont(canvas);
        canvas.SetFontStyle(true, false, false, false);
        int homeWidth = 0;
        int awayWidth = 0;
        // There are six record columns: year, dash, matchday ordinal, dash, home goals with a
        // trailing space, and away goals.
        std::vector<int> widths(6, 0);
        const auto recordCells = [&](const TNextMatchdays::PreviousResult& r) {
            return std::vector<QString>{QString::number(r.firstYear),
                                        dash,
                                        MatchdayOrdinal(r.matchday),
                                        dash,
                                        QStringLiteral("%1 ").arg(r.homeGoals),
                                        QString::number(r.awayGoals)};
        };
        for (const auto* game : shown) {
            homeWidth = std::max(homeWidth, CanvasTextWidth(canvas, Team(game->home)));
            awayWidth = std::max(awayWidth, CanvasTextWidth(canvas, Team(game->away)));
            for (const auto& record : game->previous) {
                const auto cells = recordCells(record);
                for (std::size_t c = 0; c < cells.size(); ++c)
                    widths[c] = std::max(widths[c], CanvasTextWidth(canvas, cells[c]));
            }
        }
        const int dashX = x + homeWidth;
        const int awayX = dashX + CanvasTextWidth(canvas, dash);
        std::vector<int> rights;
        // Record columns begin two spaces after the away names. rights holds running right edges:
        // an edge of 200 with widths 40, 15, 30, 15, 20, 10 gives 240, 255, 285, 300, 320 and 330.
        int edge = awayX + awayWidth + 2 * SpaceWidth;
        for (int width : widths)
            rights.push_back(edge += width);
        for (const auto* game : shown) {
            for (std::size_t k = 0; k < game->previous.size(); ++k) {
                // The page break is checked before each record row, needing two lines of room.
                if (Printing && y + 2 * line > PageBottom())
                    NewPrintPage(canvas, x, y);
                UseBodyFont(canvas);
                canvas.SetBrush(Qt::white, TCanvas::BrushStyle::Clear);
                // Team names are drawn only on a pair's first record row.
                if (k == 0) {
                    canvas.SetFontStyle(game->home == FavoriteTeam, false, false, false);
                    CanvasTextOut(canvas, x, y, Team(game->home));
                    UseBodyFont(canvas);
                    CanvasTextOut(canvas, dashX, y, dash);
                    canvas.SetFontStyle(game->away == FavoriteTeam, false, false, false);
                    CanvasTextOut(canvas, awayX, y, Team(game->away));
                    UseBodyFont(canvas);
                }
                // Record cells are right-aligned on their edges; left alignment is restored for
                // the counts and the next names.
                canvas.SetTextAlignment(TCanvas::AlignRight | TCanvas::AlignTop);
                const auto cells = recordCells(game->previous[k]);
                for (std::size_t c = 0; c < cells.size(); ++c)
                    CanvasTextOut(canvas, rights[c], y, cells[c]);
                canvas.SetTextAlignment(TCanvas::AlignLeft | TCanvas::AlignTop);
                int right = rights.back();
                if (k + 1 == game->previous.size()) {
                    int wins = 0, draws = 0, losses = 0;
                    // Counted from the home side's view: 2-1 is a win, 1-1 a draw, 0-3 a loss.
                    for (const auto& r : game->previous)
                        (r.awayGoals < r.homeGoals    ? wins
                         : r.awayGoals == r.homeGoals ? draws
                                                      : losses)++;
                    // The counts text has two leading spaces, then each number followed by its
                    // language text. It starts at the last record edge, and the content is
                    // extended past it.
                    const QString counts = QStringLiteral("  %1%2%3%4%5%6")
                                               .arg(wins)
                                               .arg(language.GetString(winsText))
                                               .arg(draws)
                                               .arg(language.GetString(drawsText))
                                               .arg(losses)
                                               .arg(language.GetString(lossesText));
                    CanvasTextOut(canvas, right, y, counts);
                    right += CanvasTextWidth(canvas, counts);
                }
                ExtendContent(right, y + line);
                y += line;
            }
            // A blank line follows each pair, and another follows each matchday.
            y += line;
        }
        y += line;
    }
    ExtendContent(0, y);
}

void TProchainesJournees::SaveAsHTML(const QString& fileName) {
    TFormMDITmpl::SaveAsHTML(fileName);
    // The base export runs first; if the file cannot be started, nothing is written.
    if (!BeginHTMLFile(fileName, Titre_Fenetre()))
        return;
    if (page_ == PreviousResultsPage)
        WritePreviousResultsHTML();
    else
        WriteMatchesHTML();
    EndHTMLFile();
}

void TProchainesJournees::WriteMatchesHTML() {
    // The HTMLClass indices below follow this list's order, e.g. 3 and 4 are the loved and plain
    // home team classes, and 10 and 11 are the exempt title and teams.
    for (const char* cls : {"clsLinkDay", "clsDay", "clsDate", "clsTeamHomeLoved", "clsTeamHome",
                            "clsPlaceHome", "clsTeamAwayLoved", "clsTeamAway", "clsPlaceAway",
                            "clsFixture", "clsExemptTitle", "clsExemptTeams"})
        AddHTMLClass(cls);
    const auto& matchdays = next_.Matchdays();
    WriteOutput("<center>");
    // The link table appears only for two or more matchdays; its NextDay anchors are numbered from
    // 1 to match the anchors on the headings.
    if (matchdays.size() > 1) {
        WriteOutput(TableTag());
        for (std::size_t i = 0; i < matchdays.size(); ++i)
            WriteOutput("<tr><td " + HTMLClass(0) + "><a href=\"#NextDay" + std::to_string(i + 1) +
                        "\">" +
                        EncodeHTML(formatWideText(Language().GetString(matchdayHeadingText),
                                                  {MatchdayOrdinal(matchdays[i].number)})) +
                        "</a></td></tr>");
        WriteOutput("</table><p />");
    }
    const bool places = next_.Current() != 0;
    for (std::size_t i = 0; i < matchdays.size(); ++i) {
        const TNextMatchdays::Matchday& matchday = matchdays[i];
        WriteOutput("<table><tr><td " + HTMLClass(1) + "><a name=\"NextDay" +
                    std::to_string(i + 1) + "\"></a>" + EncodeHTML(Heading(matchday, false)) +
                    "</td></tr></table>");
        const bool firstLegs = ShowsFirstLegs(matchday);
        // The date row's colspan is 2 without places, and with places 5 when first legs are shown,
        // else 4.
        const int columns = !places ? 2 : firstLegs ? 5 : 4;
        WriteOutput(TableTag());
        for (const TNextMatchdays::DatedGame& listed : next_.ListedByDate(matchday)) {
            const TNextMatchdays::Game& game = *listed.game;
            if (listed.newDate)
                WriteOutput("<tr><td colspan=\"" + std::to_string(columns) + "\" " + HTMLClass(2) +
                            ">&nbsp;" +
                            EncodeHTML(Language().StringDate(std::uint8_t(game.date.day()),
                                                             std::uint8_t(game.date.month()),
                                                             game.date.year(), true, false)) +
                            "&nbsp;</td></tr>");
            std::string row = "<tr><td " + HTMLClass(game.home == FavoriteTeam ? 3 : 4) +
                              ">&nbsp;" + EncodeHTML(Team(game.home)) + "&nbsp;</td>";
            if (places)
                row += "<td " + HTMLClass(5) + ">&nbsp;" +
                       EncodeHTML(Place(game.home, false).trimmed()) + "&nbsp;</td>";
            row += "<td " + HTMLClass(game.away == FavoriteTeam ? 6 : 7) + ">&nbsp;" +
                   EncodeHTML(Team(game.away)) + "&nbsp;</td>";
            if (places)
                row += "<td " + HTMLClass(8) + ">&nbsp;" +
                       EncodeHTML(Place(game.away, false).trimmed()) + "&nbsp;</td>";
            if (firstLegs) {
                int homeGoals = 0;
                int awayGoals = 0;
                const bool played = next_.FirstLegOf(matchday, game, homeGoals, awayGoals);
                // The single first-leg cell reads "(h - a)" or the "not played" text in
                // parentheses.
                row += "<td " + HTMLClass(9) + ">&nbsp;(" +
                       (played ? std::to_string(homeGoals) + " - " + std::to_string(awayGoals)
                               : EncodeHTML(Language().GetString(notPlayedText))) +
                       ")&nbsp;</td>";
            }
            WriteOutput(row + "</tr>");
        }
        WriteOutput("</table>");
        const QString exempt = ExemptEntries(matchday);
        // The same condition as on the canvas decides whether the exempt row appears.
        if (!exempt.isEmpty() || next_.TeamCount() % 2 == 1)
            WriteOutput("<br />" + TableTag() + "<tr><td " + HTMLClass(10) + ">&nbsp;" +
                        EncodeHTML(Language().GetString(exemptText)) + "</td><td " + HTMLClass(11) +
                        " nowrap=\"nowrap\">&nbsp;" + EncodeHTML(exempt) +
                        "&nbsp;</td></tr></table>");
        // Spacing goes between matchdays only, not after the last one.
        if (i + 1 < matchdays.size())
            WriteOutput("<br /><p /><br /><p />");
    }
    WriteOutput("</center>");
}

void TProchainesJournees::WritePreviousResultsHTML() {
    // Indices used below follow this order: 0 day, 1 and 2 loved and plain home, 3 and 4 loved and
    // plain away, 5 year, 6 matchday, 7 score, 8 counts.
    for (const char* cls : {"clsDay", "clsTeamHomeLoved", "clsTeamHome", "clsTeamAwayLoved",
                            "clsTeamAway", "clsYear", "clsDayPrev", "clsFixture", "clsWinDrawLoss"})
        AddHTMLClass(cls);
    const TLanguage& language = Language();
    const auto cell = [this](std::size_t cls, const std::string& content) {
        return "<td " + HTMLClass(cls) + ">&nbsp;" + content + "&nbsp;</td>";
    };
    WriteOutput("<center>");
    bool firstMatchday = true;
    for (const TNextMatchdays::Matchday& matchday : next_.Matchdays()) {
        if (!firstMatchday)
            WriteOutput("<br /><br />");
        firstMatchday = false;
        WriteOutput(TableTag() + "<tr><td " + HTMLClass(0) + ">" +
                    EncodeHTML(Heading(matchday, true)) + "</td></tr></table>");
        WriteOutput(ParagraphBreak() + TableTag());
        for (const TNextMatchdays::Game& game : matchday.games) {
            if (!next_.IsListed(game) || game.previous.empty())
                continue;
            int wins = 0, draws = 0, losses = 0;
            TNextMatchdays::CountResults(game, wins, draws, losses);
            for (std::size_t k = 0; k < game.previous.size(); ++k) {
                const auto& r = game.previous[k];
                std::string row = "<tr>";
                // The first record row carries the team names; later rows put empty cells there,
                // so every row keeps twelve cells.
                if (k == 0)
                    row += cell(game.home == FavoriteTeam ? 1 : 2, EncodeHTML(Team(game.home))) +
                           "<td " + HTMLClass(2) + "> - </td>" +
                           cell(game.away == FavoriteTeam ? 3 : 4, EncodeHTML(Team(game.away)));
                else
                    row += "<td " + HTMLClass(2) + ">&nbsp;</td><td " + HTMLClass(2) +
                           ">&nbsp;</td><td " + HTMLClass(4) + ">&nbsp;</td>";
                row += cell(5, std::to_string(r.firstYear)) + cell(5, "-") +
                       cell(6, EncodeHTML(MatchdayOrdinal(r.matchday))) + cell(6, "-") +
                       cell(7, std::to_string(r.homeGoals)) + cell(7, std::to_string(r.awayGoals));
                // The last row of a pair adds the three counts, then a spacer row of twelve empty
                // cells; other rows get three empty count cells instead.
                if (k + 1 == game.previous.size()) {
                    row +=
                        cell(8, std::to_string(wins) + EncodeHTML(language.GetString(winsText))) +
                        cell(8, std::to_string(draws) + EncodeHTML(language.GetString(drawsText))) +
                        cell(8,
                             std::to_string(losses) + EncodeHTML(language.GetString(lossesText))) +
                        "</tr><tr>";
                    for (std::size_t cls : {2u, 2u, 4u, 5u, 5u, 6u, 6u, 7u, 7u, 8u, 8u, 8u})
                        row += "<td " + HTMLClass(cls) + ">&nbsp;</td>";
                } else {
                    for (int n = 0; n < 3; ++n)
                        row += "<td " + HTMLClass(8) + ">&nbsp;</td>";
                }
                WriteOutput(row + "</tr>");
            }
        }
        WriteOutput("</table>");
    }
    WriteOutput("</center>");
}
