/*
 * Lists the team's players by cards of one kind at the selected venue: yellow on page 21, red on
 * page 22, and kind 3 on any other page. Rows collects each player's name, total and matchdays;
 * Paint draws these rows as canvas columns and WriteHTML as table rows.
 */
#include "TeamCardTablePage.h"

#include "StatistiquesEquipe.h"
#include "windows/framework/CanvasText.h"

#include <algorithm>

namespace {
constexpr int yellowPage = 21;
constexpr int redPage = 22;
constexpr int noCardText = 31800;
} // namespace

int TTeamCardTablePage::Kind() const {
    // The kind is 1-based and indexes the card arrays after subtracting 1.
    return Window().Page == yellowPage ? 1 : Window().Page == redPage ? 2 : 3;
}

std::vector<TTeamCardTablePage::Row> TTeamCardTablePage::Rows() const {
    const TTeamStatistics& s = Stats();
    const auto v = std::size_t(Venue() - 1);
    const auto kind = std::size_t(Kind() - 1);
    std::vector<Row> rows;
    std::vector<int> counts;
    // Players come in the CardOrder of this venue and kind; those with a zero total are skipped.
    for (int player : s.CardOrder[v][kind]) {
        const auto& cards = s.PlayerCards[v][std::size_t(player - 1)];
        // The row at index L holds totals, and day d sits at index d - 1. For example, cards on
        // days 3 and 7 give total 2 and days {3, 7}.
        const int total = cards[std::size_t(s.L)][kind];
        if (total == 0)
            continue;
        std::vector<int> days;
        for (int d = 1; d <= s.L; ++d)
            if (cards[std::size_t(d - 1)][kind] > 0)
                days.push_back(d);
        rows.push_back({Window().PlayerName(player), total, true, MatchdayList(days)});
        counts.push_back(total);
    }
    // CountShown decides, row by row, whether its count is printed; every row keeps its name and
    // matchdays either way.
    const std::vector<bool> shown = CountShown(counts);
    for (std::size_t r = 0; r < rows.size(); ++r)
        rows[r].shown = shown[r];
    return rows;
}

void TTeamCardTablePage::Paint(TCanvas& canvas, int& x, int& y) {
    TStatistiquesEquipe& w = Window();
    const int lh = w.LineHeight();
    const int sw = w.SpaceWidth;
    const std::vector<Row> rows = Rows();
    if (rows.empty()) {
        // With no cards, only the no-card text is painted.
        PaintNone(canvas, x, y, noCardText);
        return;
    }
    const auto rowY = [&](std::size_t r) { return y + int(r) * lh; };
    const auto count = [](const Row& row) { return QStringLiteral("%1.").arg(row.cards); };
    canvas.SetFontStyle(true, false, false, false);
    // The count column is measured in bold first, so the right-aligned counts end at one x and
    // every name starts at the same place.
    int width = 0;
    for (const Row& row : rows)
        w.UpdateMaxWidth(canvas, width, count(row));
    x += width;
    canvas.SetTextAlignment(TCanvas::AlignRight | TCanvas::AlignTop);
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (rows[r].shown)
            CanvasTextOut(canvas, x, rowY(r), count(rows[r]));
    canvas.SetTextAlignment(TCanvas::AlignLeft | TCanvas::AlignTop);
    canvas.SetFontStyle(false, false, false, false);
    x += sw;
    width = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        CanvasTextOut(canvas, x, rowY(r), rows[r].name);
        w.UpdateMaxWidth(canvas, width, rows[r].name);
    }
    x += sw + width;
    width = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const QString list = QStringLiteral(" (") + rows[r].matchdays + QLatin1Char(')');
        CanvasTextOut(canvas, x, rowY(r), list);
        w.UpdateMaxWidth(canvas, width, list);
    }
    // Leaves one blank line after the rows.
    y += int(rows.size() + 1) * lh;
    // The content is widened to the widest matchday list.
    w.ExtendContent(x + width, y);
}

void TTeamCardTablePage::WriteHTML() {
    TStatistiquesEquipe& w = Window();
    AddHTMLClasses({"clsRank", "clsPlayerName", "clsDays", "clsNone"});
    const std::vector<Row> rows = Rows();
    if (rows.empty()) {
        // The empty table is a single clsNone cell holding the no-card text.
        w.WriteOutput(w.TableTag() + "<tr><td " + w.HTMLClass(3) + ">" +
                      w.EncodeHTML(w.Text(noCardText)) + "</td></tr></table>");
        return;
    }
    w.WriteOutput(w.TableTag());
    for (const Row& row : rows)
        w.WriteOutput("<tr><td " + w.HTMLClass(0) + ">&nbsp;" +
                      (row.shown ? std::to_string(row.cards) + "." : std::string()) +
                      "&nbsp;</td><td " + w.HTMLClass(1) + ">&nbsp;" + w.EncodeHTML(row.name) +
                      "&nbsp;</td><td " + w.HTMLClass(2) + ">&nbsp;(" +
                      w.EncodeHTML(row.matchdays) + ")&nbsp;</td></tr>");
    w.WriteOutput("</table>");
}
