/*
 * Lists the team's players by passes that led to a goal for the window's venue, painting ranks,
 * names and counts as columns or writing the same rows as an HTML table. Rows() takes players in
 * the statistics' assist order and uses CountShown to mark which rows start a new count, so tied
 * players after the first show neither rank nor count. When there is no row, both outputs show a
 * single sentence instead.
 */
#include "TeamPassesPage.h"

#include "StatistiquesEquipe.h"
#include "windows/framework/CanvasText.h"

#include <algorithm>

namespace {
constexpr int noPassesText = 31500;
} // namespace

std::vector<TTeamPassesPage::Row> TTeamPassesPage::Rows() const {
    const TTeamStatistics& s = Stats();
    const auto v = std::size_t(Venue() - 1);
    std::vector<Row> rows;
    std::vector<int> counts;
    for (int player : s.AssistOrder[v]) {
        // Players are 1-based; the loop relies on AssistOrder being best first, since the first
        // zero count ends the list, as does reaching s.A rows.
        const int passes = s.Assists[v][std::size_t(player - 1)];
        if (passes == 0 || int(rows.size()) >= s.A)
            break;
        rows.push_back({Window().PlayerName(player), passes});
        counts.push_back(passes);
    }
    // E.g. passes 7, 7, 4 give shown true, false, true: ranks "1." and "3.", with the second row's
    // rank and count left blank.
    const std::vector<bool> shown = CountShown(counts);
    for (std::size_t r = 0; r < rows.size(); ++r)
        rows[r].shown = shown[r];
    return rows;
}

void TTeamPassesPage::Paint(TCanvas& canvas, int& x, int& y) {
    TStatistiquesEquipe& w = Window();
    const int lh = w.LineHeight();
    const int sw = w.SpaceWidth;
    const std::vector<Row> rows = Rows();
    if (rows.empty()) {
        PaintNone(canvas, x, y, noPassesText);
        return;
    }
    const auto rowY = [&](std::size_t r) { return y + int(r) * lh; };
    // The rank column is measured on the number one past the last rank, which has at least as many
    // digits as any rank drawn; ranks are then right-aligned at that edge.
    x += CanvasTextWidth(canvas, QStringLiteral("%1.").arg(rows.size() + 1));
    canvas.SetTextAlignment(TCanvas::AlignRight | TCanvas::AlignTop);
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (rows[r].shown)
            CanvasTextOut(canvas, x, rowY(r), QStringLiteral("%1.").arg(r + 1));
    canvas.SetTextAlignment(TCanvas::AlignLeft | TCanvas::AlignTop);
    x += 2 * sw;
    int names = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        CanvasTextOut(canvas, x, rowY(r), rows[r].name);
        w.UpdateMaxWidth(canvas, names, rows[r].name);
    }
    canvas.SetFontStyle(true, false, false, false);
    // The count column is measured in bold on the first row's count, the largest one since rows
    // come best first; the counts are then right-aligned at x.
    x += CanvasTextWidth(canvas, QString::number(rows[0].passes)) + 2 * sw + names;
    canvas.SetTextAlignment(TCanvas::AlignRight | TCanvas::AlignTop);
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (rows[r].shown)
            CanvasTextOut(canvas, x, rowY(r), QString::number(rows[r].passes));
    canvas.SetFontStyle(false, false, false, false);
    canvas.SetTextAlignment(TCanvas::AlignLeft | TCanvas::AlignTop);
    y += int(rows.size() + 1) * lh;
    w.ExtendContent(x, y);
}

void TTeamPassesPage::WriteHTML() {
    TStatistiquesEquipe& w = Window();
    AddHTMLClasses({"clsRank", "clsPlayerName", "clsPassesNumber", "clsNone"});
    const std::vector<Row> rows = Rows();
    if (rows.empty()) {
        // With no player, the table holds a single cell in the none class, index 3 of the list
        // above.
        w.WriteOutput(w.TableTag() + "<tr><td " + w.HTMLClass(3) + ">" +
                      w.EncodeHTML(w.Text(noPassesText)) + "</td></tr></table>");
        return;
    }
    w.WriteOutput(w.TableTag());
    for (std::size_t r = 0; r < rows.size(); ++r)
        w.WriteOutput("<tr><td " + w.HTMLClass(0) + ">&nbsp;" +
                      (rows[r].shown ? std::to_string(r + 1) + "." : std::string()) +
                      "&nbsp;</td><td " + w.HTMLClass(1) + ">&nbsp;" + w.EncodeHTML(rows[r].name) +
                      "&nbsp;</td><td " + w.HTMLClass(2) + ">&nbsp;" +
                      (rows[r].shown ? std::to_string(rows[r].passes) : std::string()) +
                      "&nbsp;</td></tr>");
    w.WriteOutput("</table>");
}
