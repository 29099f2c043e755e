/*
 * Plots the home wins, draws and away wins of each matchday 1..L, taken from ResultsOfDay, as
 * three lines on TMatchdayAxes. An optional caption follows, pairing a short sample of each line's
 * pen with its text. WriteHTML writes the same counts as a table with columns 1, X and 2. Each
 * cell's class marks whether its value is that column's highest, lowest or neither.
 */
#include "ResultsProgressionPage.h"

#include "binding/PrmSoftwareBase.h"
#include "MatchdayAxes.h"
#include "StatistiquesChampionnat.h"
#include "ValueExtremes.h"
#include "windows/framework/CanvasText.h"

#include <algorithm>

namespace {
constexpr int verticalGridOption = 7;
constexpr int firstCaptionText = 26300; // home win, draw, away win

// Home wins (k 0), draws (1) or away wins (2) of each played matchday.
std::vector<int> ResultsOfKind(const TChampionshipStatistics& s, int k) {
    std::vector<int> counts;
    for (int d = 1; d <= s.L; ++d)
        counts.push_back(s.ResultsOfDay(d, k + 1));
    return counts;
}
} // namespace

void TResultsProgressionPage::Paint(TCanvas& canvas, int& x, int& y) {
    TStatistiquesChampionnat& w = Window();
    const TChampionshipStatistics& s = Stats();
    const TPrmSoftwareBase& settings = w.Settings();
    const int days = s.L;
    // With no matchday, nothing is drawn and x and y stay as they were.
    if (days < 1)
        return;
    TMatchdayAxes axes(w, canvas, days);
    const int space = axes.spaceWidth;
    const int lh = axes.lineHeight;
    // Games per matchday is N / 2 rounded up, and the axis top is that number rounded up to even.
    // For example, N = 18 gives 9 games and a top of 10; N = 19 gives 10 games and a top of 10.
    const int games = s.N % 2 == 0 ? s.N / 2 : s.N / 2 + 1;
    axes.top = games % 2 == 0 ? games : games + 1;
    axes.unit = lh;
    axes.axisColumns = days - 1;
    axes.dayLabelGap = lh;
    axes.dayTickHalf = lh;
    // Value ticks are drawn only when there is no horizontal grid to show the values.
    axes.valueTicks = !axes.horizontalGrid;
    axes.firstDayTick = false;
    axes.verticalGrid = settings.GetOption(verticalGridOption);
    axes.Draw(canvas, x, y);
    for (int k = 0; k < 3; ++k)
        axes.DrawLine(canvas, w, k + 1, ResultsOfKind(s, k));
    // The content reaches the further of the last matchday's x and the end of the last day label.
    w.ExtendContent(std::max(axes.X(days), axes.lastLabelEnd), y);

    y += lh;
    w.UseBodyFont(canvas);
    y += 2 * w.LineHeight();
    if (w.ShowCaption) {
        x = w.Margin();
        const int bodyLine = w.LineHeight();
        for (int k = 0; k < 3; ++k) {
            // Each caption row starts with a line three spaces long in curve k's pen. The text
            // begins five spaces from the margin.
            UseCurvePen(canvas, w, k + 1);
            canvas.MoveTo(x, y + k * bodyLine);
            canvas.LineTo(x + 3 * space, y + k * bodyLine);
        }
        canvas.SetPen(Qt::black);
        const int textX = x + 5 * space;
        canvas.SetTextAlignment(TCanvas::AlignLeft | TCanvas::AlignBottom);
        for (int k = 0; k < 3; ++k) {
            const QString caption = w.Text(firstCaptionText + k);
            // The text is bottom-aligned half its height below the sample line, which centres it
            // on that line.
            CanvasTextOut(canvas, textX, y + k * bodyLine + CanvasTextHeight(canvas, caption) / 2,
                          caption);
            w.ExtendContent(textX + CanvasTextWidth(canvas, caption), y + (k + 1) * bodyLine);
        }
        canvas.SetTextAlignment(TCanvas::AlignLeft);
        y += 3 * bodyLine;
    }
    w.ExtendContent(x, y);
}

void TResultsProgressionPage::WriteHTML() {
    TStatistiquesChampionnat& w = Window();
    const TChampionshipStatistics& s = Stats();
    for (const char* name :
         {"clsTableDay", "clsTableWinTitle", "clsTableTieTitle", "clsTableLossTitle",
          "clsTableWinMax", "clsTableWinMin", "clsTableWin", "clsTableTieMax", "clsTableTieMin",
          "clsTableTie", "clsTableLossMax", "clsTableLossMin", "clsTableLoss"})
        w.AddHTMLClass(name);
    const auto cls = [&](std::size_t i) { return w.HTMLClass(i); };
    // Extremes are taken per kind over all matchdays. 4 + 3k is the first of that kind's three
    // classes: 4..6 for home wins, 7..9 for draws, 10..12 for away wins.
    std::vector<std::vector<int>> counts;
    std::vector<TValueExtremes> extremes;
    for (int k = 0; k < 3; ++k) {
        counts.push_back(ResultsOfKind(s, k));
        extremes.emplace_back(counts.back());
    }
    w.WriteOutput(w.TableTag() + "<tr><td " + cls(0) + ">&nbsp;</td><td " + cls(1) +
                  ">&nbsp;1&nbsp;</td><td " + cls(2) + ">&nbsp;X&nbsp;</td><td " + cls(3) +
                  ">&nbsp;2&nbsp;</td></tr>");
    for (int d = 1; d <= s.L; ++d) {
        std::string row =
            "<tr><td " + cls(0) + ">&nbsp;" + w.EncodeHTML(w.DayText(d)) + "&nbsp;</td>";
        for (std::size_t k = 0; k < 3; ++k) {
            const int value = counts[k][std::size_t(d - 1)];
            row += "<td " + cls(extremes[k].ClassOf(value, 4 + 3 * k)) + ">&nbsp;" +
                   std::to_string(value) + "&nbsp;</td>";
        }
        w.WriteOutput(row + "</tr>");
    }
    w.WriteOutput("</table>");
}
