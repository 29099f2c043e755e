/*
 * Renders the team's streak sections three ways: painted on a canvas, as HTML and as plain text.
 * Runs turns each streak record of one kind, for the window's venue, into four display strings and
 * an over flag. Every output walks Sections in order and calls Runs once per section. It writes
 * the section's caption, then either a single no-runs line or one row per run. Paint and WriteText
 * line the columns up by measuring the widest entry, and all three end with a legend for the two
 * marks when the window's ViewCaption is set.
 */
#include "TeamStreaksPage.h"

#include "StatistiquesEquipe.h"
#include "utilities/TextUtilities.h"
#include "windows/framework/CanvasText.h"
#include "windows/framework/VyrStreak.h"

#include <algorithm>

namespace {
// Text ids passed to the window's Text lookup; the section captions come from Sections instead.
constexpr int lastDayText = 30400;
constexpr int overText = 30401;
constexpr int notOverText = 30402;
constexpr int noneText = 30403;
constexpr int overLegendText = 30411;
constexpr int notOverLegendText = 30412;
} // namespace

// Returns no runs when the window has no streak data. Otherwise it makes one Run per record, in
// GetStreak's index order, with the first day as an ordinal and the last day wrapped in the
// lastDayText label.
std::vector<TTeamStreaksPage::Run> TTeamStreaksPage::Runs(int kind) const {
    std::vector<Run> runs;
    const TVyrStreak* streaks = Window().Streaks();
    if (!streaks)
        return runs;
    const int venue = Venue();
    for (int i = 0; i < streaks->GetStreakCount(venue, kind); ++i) {
        const TStreakRecord* record = streaks->GetStreak(venue, kind, i);
        // Ended is stored as a number; any non-zero value marks the run as over.
        runs.push_back({Window().Ordinal(record->FirstDay),
                        MatchdayLabel(lastDayText, record->LastDay),
                        QString::number(record->Length), record->Ended != 0});
    }
    return runs;
}

void TTeamStreaksPage::Paint(TCanvas& canvas, int& x, int& y) {
    TStatistiquesEquipe& w = Window();
    const int lh = w.LineHeight();
    const int sw = w.SpaceWidth;
    const int x0 = x;
    bool anyOver = false;
    bool anyRunning = false;
    // Each section gets a bold caption, then its runs drawn as right-aligned columns. x is moved
    // to each column's right edge before that column is drawn, and it is reset to x0 at the end of
    // the section.
    for (const auto& [caption, kind] : Sections) {
        canvas.SetFontStyle(false, false, true, false);
        const QString title = w.Text(caption);
        CanvasTextOut(canvas, x0, y, title);
        w.ExtendContent(x0 + CanvasTextWidth(canvas, title), y + lh);
        y += lh;
        canvas.SetFontStyle(false, false, false, false);
        const std::vector<Run> runs = Runs(kind);
        // An empty section gets an italic notice indented by two spaces, then a blank line,
        // matching the blank line that follows a non-empty section.
        if (runs.empty()) {
            canvas.SetFontStyle(false, true, false, false);
            const QString none = w.Text(noneText);
            CanvasTextOut(canvas, x0 + 2 * sw, y, none);
            w.ExtendContent(x0 + 2 * sw + CanvasTextWidth(canvas, none), y + lh);
            canvas.SetFontStyle(false, false, false, false);
            y += 2 * lh;
            continue;
        }
        // widest measures a column in the current font. column draws one entry per run on
        // successive lines starting at y, then restores the plain font so per-row styles do not
        // leak into the next column.
        const auto widest = [&](auto text) {
            int width = 0;
            for (const Run& run : runs)
                width = std::max(width, CanvasTextWidth(canvas, text(run)));
            return width;
        };
        const auto column = [&](auto text, auto style) {
            for (std::size_t i = 0; i < runs.size(); ++i) {
                style(runs[i]);
                CanvasTextOut(canvas, x, y + int(i) * lh, text(runs[i]));
            }
            canvas.SetFontStyle(false, false, false, false);
        };
        const auto plain = [&](const Run&) {};
        const auto fixed = [](const QString& text) { return [text](const Run&) { return text; }; };
        canvas.SetTextAlignment(TCanvas::AlignRight | TCanvas::AlignTop);
        // Example: if the widest ordinal is 40 px and sw is 5, x becomes x0 + 50, and every
        // ordinal ends right-aligned there with two spaces of margin on its left.
        x = x0 + widest([](const Run& r) { return r.first; }) + 2 * sw;
        column([](const Run& r) { return r.first; }, plain);
        const QString dash = QStringLiteral(" - ");
        // A constant column only needs its own width added, since every row holds the same text.
        x += CanvasTextWidth(canvas, dash);
        column(fixed(dash), plain);
        x += widest([](const Run& r) { return r.last; });
        column([](const Run& r) { return r.last; }, plain);
        x += widest([](const Run& r) { return r.length; });
        column([](const Run& r) { return r.length; }, plain);
        const QString open = QStringLiteral(" (");
        x += CanvasTextWidth(canvas, open) + sw;
        column(fixed(open), plain);
        const auto mark = [&](const Run& r) { return w.Text(r.over ? overText : notOverText); };
        // The marks are measured in bold because running marks are drawn bold, so the column is
        // wide enough for either style.
        canvas.SetFontStyle(true, false, false, false);
        x += widest(mark);
        // Over runs are drawn plain, running ones bold.
        column(mark, [&](const Run& r) { canvas.SetFontStyle(!r.over, false, false, false); });
        const QString close = QStringLiteral(")");
        x += CanvasTextWidth(canvas, close);
        column(fixed(close), plain);
        canvas.SetTextAlignment(TCanvas::AlignLeft | TCanvas::AlignTop);
        for (const Run& run : runs)
            (run.over ? anyOver : anyRunning) = true;
        w.ExtendContent(x, y + int(runs.size()) * lh);
        // Moves past the rows plus one blank line.
        y += int(runs.size() + 1) * lh;
        x = x0;
    }
    // The legend lists only the marks that were shown. The mark text goes in a first column and
    // its explanation to the right of the widest mark. With both marks present, the over row comes
    // first and the running row, bold as in the table, goes on the next line.
    if (w.ViewCaption && (anyOver || anyRunning)) {
        int width = 0;
        if (anyOver) {
            CanvasTextOut(canvas, x, y, w.Text(overText));
            width = CanvasTextWidth(canvas, w.Text(overText));
        }
        if (anyRunning) {
            canvas.SetFontStyle(true, false, false, false);
            CanvasTextOut(canvas, x, anyOver ? y + lh : y, w.Text(notOverText));
            width = std::max(width, CanvasTextWidth(canvas, w.Text(notOverText)));
            canvas.SetFontStyle(false, false, false, false);
        }
        x += width;
        int textWidth = 0;
        if (anyOver) {
            CanvasTextOut(canvas, x, y, w.Text(overLegendText));
            textWidth = CanvasTextWidth(canvas, w.Text(overLegendText));
            // y steps down only when a second legend row follows; the later step then passes the
            // last row and a blank line.
            if (anyRunning)
                y += lh;
        }
        if (anyRunning) {
            CanvasTextOut(canvas, x, y, w.Text(notOverLegendText));
            textWidth = std::max(textWidth, CanvasTextWidth(canvas, w.Text(notOverLegendText)));
        }
        y += 2 * lh;
        // The extra two spaces of width match the margins used elsewhere on the page.
        w.ExtendContent(x + 2 * sw + textWidth, y);
        x = x0;
    }
    // The caller gets x back at x0 and y below everything drawn.
    w.ExtendContent(x, y);
}

// Writes each section as a caption table followed by a table of runs, with paragraph breaks
// between sections. Unlike Paint, when ViewCaption is set the legend always lists both marks.
void TTeamStreaksPage::WriteHTML() {
    TStatistiquesEquipe& w = Window();
    // In this list's order, 0 to 2 are the day and length classes, 3 is clsCaption, 4 and 5 the
    // over and running marks, 6 clsNone, and 7 to 9 the legend's cells. These match the numbers
    // passed to cell below.
    AddHTMLClasses({"clsDayBegin", "clsDayEnd", "clsDayNumber", "clsCaption", "clsEnd",
                    "clsInProgress", "clsNone", "clsTableSerialEnd", "clsTableSerialCaption",
                    "clsTableSerialInProgress"});
    // Pads the body with a non-breaking space on each side; the body must already be HTML-encoded.
    const auto cell = [&](std::size_t cls, const std::string& body) {
        return "<td " + w.HTMLClass(cls) + ">&nbsp;" + body + "&nbsp;</td>";
    };
    bool first = true;
    for (const auto& [caption, kind] : Sections) {
        // The paragraph break goes between sections, never before the first.
        if (!first)
            w.WriteOutput(w.ParagraphBreak());
        first = false;
        w.WriteOutput(w.TableTag() + "<tr><td " + w.HTMLClass(3) + ">" +
                      w.EncodeHTML(w.Text(caption)) + "</td></tr></table>");
        const std::vector<Run> runs = Runs(kind);
        if (runs.empty()) {
            w.WriteOutput(w.TableTag() + "<tr>" + cell(6, w.EncodeHTML(w.Text(noneText))) +
                          "</tr></table>");
            continue;
        }
        w.WriteOutput(w.TableTag());
        for (const Run& run : runs)
            w.WriteOutput(
                "<tr>" + cell(0, w.EncodeHTML(run.first)) + cell(1, "- " + w.EncodeHTML(run.last)) +
                cell(2, w.EncodeHTML(run.length)) +
                cell(run.over ? 4 : 5,
                     "(" + w.EncodeHTML(w.Text(run.over ? overText : notOverText)) + ").") +
                "</tr>");
        w.WriteOutput("</table>");
    }
    if (w.ViewCaption) {
        w.WriteOutput(w.ParagraphBreak() + w.TableTag());
        for (const auto& [mark, markClass, legend] :
             {std::tuple{overText, std::size_t(7), overLegendText},
              std::tuple{notOverText, std::size_t(9), notOverLegendText}})
            w.WriteOutput("<tr>" + cell(markClass, w.EncodeHTML(w.Text(mark))) +
                          cell(8, w.EncodeHTML(w.Text(legend))) + "</tr>");
        w.WriteOutput("</table>");
    }
}

// Plain-text form: columns are padded with spaces to widths counted in characters. When
// ViewCaption is set, the legend follows two empty lines and always has both marks.
void TTeamStreaksPage::WriteText() {
    TStatistiquesEquipe& w = Window();
    bool first = true;
    for (const auto& [caption, kind] : Sections) {
        if (!first)
            w.WriteTextLine(QString());
        first = false;
        w.WriteTextLine(w.Text(caption));
        const std::vector<Run> runs = Runs(kind);
        if (runs.empty()) {
            w.WriteTextLine(w.Text(noneText));
            continue;
        }
        // The width is returned as std::uint8_t, the type the padding widths are held in below.
        const auto widest = [&](auto text) {
            int width = 0;
            for (const Run& run : runs)
                width = std::max(width, int(text(run).size()));
            return std::uint8_t(width);
        };
        const std::uint8_t wf = widest([](const Run& r) { return r.first; });
        const std::uint8_t wl = widest([](const Run& r) { return r.last; });
        const std::uint8_t wn = widest([](const Run& r) { return r.length; });
        // SpacePadding goes before the ordinal and the length and after the last-day text. So the
        // ordinal and length sit at the right end of their columns and the last-day text at the
        // left.
        for (const Run& run : runs)
            w.WriteTextLine(SpacePadding(wf, run.first) + run.first + QStringLiteral(" - ") +
                            run.last + SpacePadding(wl, run.last) + SpacePadding(wn, run.length) +
                            run.length + QStringLiteral(" (") +
                            w.Text(run.over ? overText : notOverText) + QStringLiteral(")."));
    }
    if (w.ViewCaption) {
        w.WriteTextLine(QString());
        w.WriteTextLine(QString());
        w.WriteTextLine(w.Text(overText) + w.Text(overLegendText));
        w.WriteTextLine(w.Text(notOverText) + w.Text(notOverLegendText));
    }
}
