/*
 * Lists the team's players that have a counting mark for the venue, in MarkOrder, both on canvas
 * and as HTML. Rows builds each entry once and sets newRank when a row's formatted mark differs
 * from the one above. Paint and WriteHTML both rely on newRank to print a rank number only at the
 * start of a group of equal marks. Paint lays out rank, name and mark columns from left to right,
 * widening x column by column, and adds a goalkeeper legend below when captions are shown.
 */
#include "TeamPointTablePage.h"

#include "binding/Language.h"
#include "StatistiquesEquipe.h"
#include "windows/framework/CanvasText.h"

#include <algorithm>

namespace {
constexpr int inText = 31600;
constexpr int noTableText = 31603;
constexpr int goalkeeper = 1;
} // namespace

std::vector<TTeamPointTablePage::Row> TTeamPointTablePage::Rows() const {
    const TTeamStatistics& s = Stats();
    const auto v = std::size_t(Venue() - 1);
    std::vector<Row> rows;
    for (int player : s.MarkOrder[v]) {
        const double mark = s.PlayerMarks[v][std::size_t(player - 1)];
        // A mark of -1.0 means the player has no counting mark for the venue, so that player gets
        // no row.
        if (mark == -1.0)
            continue;
        Row row;
        row.name = Window().PlayerName(player);
        row.goalkeeper = s.PlayerPositions[std::size_t(player - 1)] == goalkeeper;
        row.mark = mark;
        row.markText = Window().Language().FormatRealTrimmed(5, 2, mark);
        // Ranks follow the formatted text, so two marks that print alike share a rank.
        row.newRank = rows.empty() || rows.back().markText != row.markText;
        rows.push_back(row);
    }
    return rows;
}

void TTeamPointTablePage::Paint(TCanvas& canvas, int& x, int& y) {
    TStatistiquesEquipe& w = Window();
    const int lh = w.LineHeight();
    const int sw = w.SpaceWidth;
    const std::vector<Row> rows = Rows();
    if (rows.empty()) {
        PaintNone(canvas, x, y, noTableText);
        return;
    }
    const auto rowY = [&](std::size_t r) { return y + int(r) * lh; };
    // lastRank ends as the highest rank number printed. The filler has one dash per digit of it,
    // e.g. "--" for rank 12.
    std::size_t lastRank = 1;
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (rows[r].newRank)
            lastRank = r + 1;
    const QString filler(QString::number(lastRank).size(), QLatin1Char('-'));
    int width = CanvasTextWidth(canvas, filler);
    // The column is made wide enough for every row number, not only those printed, and at least
    // for the filler.
    for (std::size_t r = 0; r < rows.size(); ++r)
        w.UpdateMaxWidth(canvas, width, QString::number(r + 1));
    x += width;
    canvas.SetTextAlignment(TCanvas::AlignRight | TCanvas::AlignTop);
    for (std::size_t r = 0; r < rows.size(); ++r)
        CanvasTextOut(canvas, x, rowY(r), rows[r].newRank ? QString::number(r + 1) : filler);
    canvas.SetTextAlignment(TCanvas::AlignLeft | TCanvas::AlignTop);
    x += sw;
    int names = 0;
    bool anyGoalkeeper = false;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        canvas.SetFontStyle(rows[r].goalkeeper, false, false, false);
        CanvasTextOut(canvas, x, rowY(r), rows[r].name);
        w.UpdateMaxWidth(canvas, names, rows[r].name);
        anyGoalkeeper = anyGoalkeeper || rows[r].goalkeeper;
    }
    canvas.SetFontStyle(false, false, false, false);
    x += sw + names;
    int marks = 0;
    // A mark is written only on the first row of its group.
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (rows[r].newRank) {
            CanvasTextOut(canvas, x, rowY(r), rows[r].markText);
            w.UpdateMaxWidth(canvas, marks, rows[r].markText);
        }
    w.ExtendContent(x + marks, rowY(rows.size()));
    // One blank line follows the rows, before the optional legend.
    y += int(rows.size() + 1) * lh;
    if (w.ViewCaption && anyGoalkeeper)
        PaintBoldLegend(canvas, y, inText);
    x = w.Margin();
    w.ExtendContent(x, y);
}

void TTeamPointTablePage::WriteHTML() {
    TStatistiquesEquipe& w = Window();
    AddHTMLClasses({"clsRank", "clsPlayerNameGoalKeeper", "clsPlayerName", "clsMark",
                    "clsCaptionGoalKeeper", "clsNone"});
    const std::vector<Row> rows = Rows();
    if (rows.empty()) {
        w.WriteOutput(w.TableTag() + "<tr><td " + w.HTMLClass(5) + ">" +
                      w.EncodeHTML(w.Text(noTableText)) + "</td></tr></table>");
        return;
    }
    w.WriteOutput(w.TableTag());
    bool anyGoalkeeper = false;
    double lastMark = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const Row& row = rows[r];
        anyGoalkeeper = anyGoalkeeper || row.goalkeeper;
        // newRank compares the formatted text, but this test compares raw values against the last
        // mark shown. Rows whose marks differ in value but print alike therefore each show their
        // mark.
        const bool markShown = r == 0 || row.mark != lastMark;
        if (markShown)
            lastMark = row.mark;
        // The rank cell keeps its dot even when the number is left out.
        w.WriteOutput("<tr><td " + w.HTMLClass(0) + ">&nbsp;" +
                      (row.newRank ? std::to_string(r + 1) : std::string()) + ".&nbsp;</td><td " +
                      w.HTMLClass(row.goalkeeper ? 1 : 2) + ">&nbsp;" + w.EncodeHTML(row.name) +
                      "&nbsp;</td><td " + w.HTMLClass(3) + ">&nbsp;" +
                      (markShown ? w.EncodeHTML(row.markText) : std::string()) +
                      "&nbsp;</td></tr>");
    }
    w.WriteOutput("</table>");
    if (w.ViewCaption && anyGoalkeeper)
        w.WriteOutput("<br /><p />" + w.TableTag() + "<tr><td " + w.HTMLClass(4) + ">" +
                      BoldLegendHTML(inText) + "</td></tr></table>");
}
