/*
 * Builds the next-matches page of the team window as canvas drawing or HTML. It shows the venue's
 * coming matchdays, those after L up to D. When the venue has unplayed games, it then adds a
 * section of delayed games from the played matchdays. MakeRow turns a matchday into the row type
 * shared by both lists. Paint lays out columns left to right, moving x by each column's widest
 * text, and hands the delayed section to PaintDelayed, which advances y past it.
 */
#include "TeamNextMatchesPage.h"

#include "shell/TextFormat.h"
#include "StatistiquesEquipe.h"
#include "windows/framework/CanvasText.h"

#include <algorithm>

namespace {
constexpr int delayedText = 31100;
constexpr int matchdayText = 31101;
constexpr int expelledText = 31102;
constexpr int exemptText = 31103;
constexpr int noMatchText = 31104;
} // namespace

// An exempt row is never marked expelled, so it shows only the exempt text.
TTeamNextMatchesPage::Row TTeamNextMatchesPage::MakeRow(int d) const {
    Row row;
    static_cast<TTeamGame&>(row) = Game(matchdayText, d);
    row.expelled = !row.exempt && Stats().OpponentExcluded[std::size_t(d - 1)];
    return row;
}

std::vector<TTeamNextMatchesPage::Row> TTeamNextMatchesPage::NextRows() const {
    std::vector<Row> rows;
    // These are the matchdays not played yet: those after the last played matchday L up to D,
    // within the venue.
    for (int d = Stats().L + 1; d <= Stats().D; ++d)
        if (InVenue(d))
            rows.push_back(MakeRow(d));
    return rows;
}

std::vector<TTeamNextMatchesPage::Row> TTeamNextMatchesPage::DelayedRows() const {
    const TTeamStatistics& s = Stats();
    std::vector<Row> rows;
    // A played matchday whose first score is still -1 counts as delayed, unless it is flagged as
    // no game.
    for (int d = 1; d <= s.L; ++d) {
        const auto i = std::size_t(d - 1);
        // A game against an excluded team will never be played.
        if (s.Scores[i][0] == -1 && !s.NoGameFlags[i] && !s.OpponentExcluded[i])
            rows.push_back(MakeRow(d));
    }
    return rows;
}

bool TTeamNextMatchesPage::DelayedShown() const {
    // Whether the delayed section appears depends on the venue's flag, not on DelayedRows
    // returning any rows.
    return Stats().HasUnplayedGames[std::size_t(Venue() - 1)];
}

void TTeamNextMatchesPage::Paint(TCanvas& canvas, int& x, int& y) {
    TStatistiquesEquipe& w = Window();
    const int lh = w.LineHeight();
    const int sw = w.SpaceWidth;
    const std::vector<Row> rows = NextRows();
    // With no coming matches, the page is only the delayed section or the no-match text.
    if (rows.empty()) {
        if (DelayedShown())
            PaintDelayed(canvas, y);
        else
            PaintNone(canvas, x, y, noMatchText);
        w.ExtendContent(x, y);
        return;
    }
    // Captures y by reference. y stays unchanged until every column is drawn, so all columns share
    // the same row tops.
    const auto rowY = [&](std::size_t r) { return y + int(r) * lh; };
    const auto widest = [&](auto text) {
        int width = 0;
        for (const Row& row : rows)
            w.UpdateMaxWidth(canvas, width, text(row));
        return width;
    };
    // x moves past the widest label first, so the labels can be right-aligned against it.
    x += widest([](const Row& r) { return r.label; });
    canvas.SetTextAlignment(TCanvas::AlignRight | TCanvas::AlignTop);
    for (std::size_t r = 0; r < rows.size(); ++r)
        CanvasTextOut(canvas, x, rowY(r), rows[r].label);
    canvas.SetTextAlignment(TCanvas::AlignLeft | TCanvas::AlignTop);
    x += 2 * sw;
    for (std::size_t r = 0; r < rows.size(); ++r)
        CanvasTextOut(canvas, x, rowY(r), rows[r].date);
    x += 2 * sw + widest([](const Row& r) { return r.date; });
    const bool all = Venue() == 1;
    int width = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const Row& row = rows[r];
        // Exempt and expelled rows print one sentence in another style in place of the match. They
        // add nothing to the home width and get no dash or away name.
        if (row.exempt || row.expelled) {
            canvas.SetFontStyle(false, true, false, false);
            const QString text =
                row.exempt
                    ? w.Text(exemptText)
                    : formatWideText(w.Text(expelledText), {row.teamAtHome ? row.away : row.home});
            CanvasTextOut(canvas, x, rowY(r), text);
            w.ExtendContent(x + CanvasTextWidth(canvas, text), rowY(r) + lh);
            continue;
        }
        // Bold marks the team's own name, and only on venue 1.
        canvas.SetFontStyle(all && row.teamAtHome, false, false, false);
        CanvasTextOut(canvas, x, rowY(r), row.home);
        w.UpdateMaxWidth(canvas, width, row.home);
    }
    canvas.SetFontStyle(false, false, false, false);
    // The dash column starts after the widest home name among the rows that show one.
    x += width;
    const QString dash = QStringLiteral(" - ");
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (!rows[r].exempt && !rows[r].expelled)
            CanvasTextOut(canvas, x, rowY(r), dash);
    x += CanvasTextWidth(canvas, dash);
    width = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const Row& row = rows[r];
        if (row.exempt || row.expelled)
            continue;
        canvas.SetFontStyle(all && !row.teamAtHome, false, false, false);
        CanvasTextOut(canvas, x, rowY(r), row.away);
        w.UpdateMaxWidth(canvas, width, row.away);
    }
    canvas.SetFontStyle(false, false, false, false);
    x += width;
    // Moves y past the rows and one blank line before the delayed section.
    y += int(rows.size() + 1) * lh;
    w.ExtendContent(x, y);
    if (DelayedShown())
        PaintDelayed(canvas, y);
    x = w.Margin();
    w.ExtendContent(x, y);
}

void TTeamNextMatchesPage::PaintDelayed(TCanvas& canvas, int& y) {
    TStatistiquesEquipe& w = Window();
    const int lh = w.LineHeight();
    const int sw = w.SpaceWidth;
    const std::vector<Row> rows = DelayedRows();
    // The delayed section starts at the margin whatever x the caller had, and its rows are
    // indented four spaces under the caption.
    int x = w.Margin();
    canvas.SetFontStyle(false, false, true, false);
    CanvasTextOut(canvas, x, y, w.Text(delayedText));
    w.ExtendContent(x + CanvasTextWidth(canvas, w.Text(delayedText)), y + lh);
    y += lh;
    canvas.SetFontStyle(false, false, false, false);
    x += 4 * sw;
    const bool all = Venue() == 1;
    int width = 0;
    for (const Row& row : rows)
        w.UpdateMaxWidth(canvas, width, row.label);
    x += width;
    canvas.SetTextAlignment(TCanvas::AlignRight | TCanvas::AlignTop);
    for (std::size_t r = 0; r < rows.size(); ++r)
        CanvasTextOut(canvas, x, y + int(r) * lh, rows[r].label);
    canvas.SetTextAlignment(TCanvas::AlignLeft | TCanvas::AlignTop);
    x += sw;
    // Draws one name column at x and then moves x past its widest name. homeSide picks the team,
    // and bold goes to the team's own side on venue 1.
    const auto side = [&](bool homeSide) {
        int widest = 0;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const Row& row = rows[r];
            canvas.SetFontStyle(all && row.teamAtHome == homeSide, false, false, false);
            const QString& name = homeSide ? row.home : row.away;
            CanvasTextOut(canvas, x, y + int(r) * lh, name);
            w.UpdateMaxWidth(canvas, widest, name);
        }
        canvas.SetFontStyle(false, false, false, false);
        x += widest;
    };
    side(true);
    x += sw;
    const QString dash = QStringLiteral(" - ");
    for (std::size_t r = 0; r < rows.size(); ++r)
        CanvasTextOut(canvas, x, y + int(r) * lh, dash);
    x += CanvasTextWidth(canvas, dash);
    side(false);
    // The extent is recorded before y moves past the rows and one blank line.
    w.ExtendContent(x, y);
    y += int(rows.size() + 1) * lh;
}

void TTeamNextMatchesPage::WriteHTML() {
    TStatistiquesEquipe& w = Window();
    // Class indexes follow this list: 0 to 6 for coming matches, 7 the delayed caption, and 8 to
    // 12 the delayed rows.
    AddHTMLClasses({"clsDay", "clsDate", "clsTeamHomeSelect", "clsTeamHomeOpponent",
                    "clsTeamExempt", "clsTeamAwaySelect", "clsTeamAwayOpponent",
                    "clsLateGameCaption", "clsLateGameDay", "clsLateGameTeamHomeSelect",
                    "clsLateGameTeamHomeOpponent", "clsLateGameTeamAwaySelect",
                    "clsLateGameTeamAwayOpponent"});
    const auto cell = [&](std::size_t cls, const QString& text) {
        return "<td " + w.HTMLClass(cls) + ">&nbsp;" + w.EncodeHTML(text) + "&nbsp;</td>";
    };
    const bool all = Venue() == 1;
    const std::vector<Row> rows = NextRows();
    if (!rows.empty()) {
        w.WriteOutput("<center>" + w.TableTag());
        for (const Row& row : rows) {
            std::string line = "<tr>" + cell(0, row.label) + cell(1, row.date);
            // An exempt row fills the team columns with the exempt text and an empty cell of the
            // same class. Expelled rows are written like ordinary games.
            if (row.exempt)
                line += cell(4, w.Text(exemptText)) + "<td " + w.HTMLClass(4) + ">&nbsp;</td>";
            else if (row.teamAtHome)
                line += cell(all ? 2 : 3, row.home) + cell(6, row.away);
            else
                line += cell(3, row.home) + cell(all ? 5 : 6, row.away);
            w.WriteOutput(line + "</tr>");
        }
        w.WriteOutput("</table></center>");
    } else if (!DelayedShown()) {
        w.WriteOutput(w.EncodeHTML(w.Text(noMatchText)) + "<br />");
        return;
    }
    // This is reached with no coming matches too, so the delayed section can appear alone.
    if (!DelayedShown())
        return;
    w.WriteOutput(w.ParagraphBreak() + w.TableTag() + "<tr><td " + w.HTMLClass(7) + ">" +
                  w.EncodeHTML(w.Text(delayedText)) + "</td></tr></table><center>" + w.TableTag());
    for (const Row& row : DelayedRows())
        w.WriteOutput("<tr>" + cell(8, row.label) +
                      cell(row.teamAtHome ? (all ? 9 : 10) : 10, row.home) +
                      cell(row.teamAtHome ? 12 : (all ? 11 : 12), row.away) + "</tr>");
    w.WriteOutput("</table></center>");
}
