/*
 * Writes the passes page of the player statistics window, both painted and as HTML. Both read the
 * shown record's pass count and its per-matchday passes, which are indexed from matchday 1, and
 * stop early when the season has no last matchday. Painting draws a bold label with the total,
 * then, for a positive total, a chart with one point per matchday labelled by opponent and
 * matchday. HTML writes the total, then a matchday table whose pass cells are classed as least,
 * most or other.
 */
#include "StatPlayerPasses.h"

#include "StatistiquesJoueur.h"
#include "windows/framework/CanvasText.h"
#include "windows/framework/Courbe.h"
#include "windows/framework/WindowChart.h"

#include <algorithm>

namespace {
constexpr int passesText = 6600;
constexpr int noneText = 6601;
// HTML class names in the order their positions are used below: 0 to 2 for the total, 3 for the
// matchday, 4 to 7 for the team cells, and 8 to 10 for the pass cell.
constexpr const char* passesClasses[] = {
    "clsPassesCaption",  "clsPassesValue",      "clsPassesNone",     "clsDay",
    "clsTeamHomeSelect", "clsTeamHomeOpponent", "clsTeamAwaySelect", "clsTeamAwayOpponent",
    "clsPassesMin",      "clsPassesMax",        "clsPasses",
};
} // namespace

void TStatPlayerPasses::Paint(TCanvas& canvas, int& x, int& y) {
    TStatistiquesJoueur& w = Window();
    const int last = w.Season().LastDay();
    // With no played matchday nothing is painted and y stays where it was.
    if (last == 0)
        return;
    const int lh = w.LineHeight();
    const int count = w.Shown().passCount;
    canvas.SetTextAlignment(TCanvas::AlignLeft | TCanvas::AlignTop);
    canvas.SetFontStyle(true, false, false, false);
    const QString label = w.Text(passesText);
    CanvasTextOut(canvas, x, y, label);
    const int labelWidth = CanvasTextWidth(canvas, label);
    canvas.SetFontStyle(false, false, false, false);
    const QString value =
        count < 1 ? QStringLiteral(" ") + w.Text(noneText) : QStringLiteral(" %1").arg(count);
    CanvasTextOut(canvas, x + labelWidth, y, value);
    // Grows the window's content area to cover the label and value just written.
    w.ExtendContent(x + labelWidth + CanvasTextWidth(canvas, value), y + lh);
    y += 2 * lh;
    if (count > 0) {
        std::vector<TChaine> labels;
        TChartValues values;
        for (int d = 1; d <= last; ++d) {
            const TPlayerSeason::Fixture fixture = w.FixtureOf(d);
            TChaine chaine;
            chaine.Text = w.TeamName(fixture.opponent) + QStringLiteral(" (") +
                          w.MatchdayOrdinal(d) + QStringLiteral(")");
            // Bold marks home games among the chart's axis labels.
            chaine.Bold = fixture.home ? 1 : 0;
            labels.push_back(chaine);
            // days is indexed by matchday, so index 0 is never charted.
            values.push_back(w.Shown().days[std::size_t(d)].passes);
        }
        TCourbe curve(w.Settings());
        curve.SetLineWidth(1);
        w.ApplyGraphItems(curve);
        TAxe axis;
        axis.YIncrement = 1;
        axis.XStep = lh;
        axis.YScale = lh;
        curve.SetScale(w.PrintScale());
        DrawWindowChart(w, canvas, labels, values, curve, w.ChartLegend(), axis, y);
    }
    w.ExtendContent(0, y);
    canvas.SetTextAlignment(TCanvas::AlignLeft);
}

void TStatPlayerPasses::WriteHTML() {
    TStatistiquesJoueur& w = Window();
    // The classes are registered before the empty-season return, so their positions stay the same
    // whatever follows.
    for (const char* name : passesClasses)
        w.AddHTMLClass(name);
    const int last = w.Season().LastDay();
    if (last == 0)
        return;
    const auto cls = [&w](int position) { return w.HTMLClass(std::size_t(position)); };
    const int count = w.Shown().passCount;
    std::string html =
        w.TableTag() + "<tr><td " + cls(0) + ">" + w.EncodeHTML(w.Text(passesText)) + "</td>";
    if (count < 1)
        html += "<td " + cls(2) + ">&nbsp;" + w.EncodeHTML(w.Text(noneText)) + "</td>";
    else
        html += "<td " + cls(1) + ">&nbsp;" + std::to_string(count) + "</td>";
    html += "</tr></table>";
    if (count > 0) {
        const auto& days = w.Shown().days;
        // The search starts at matchday 1. If every day has equal passes, every row takes the
        // least class, since that test comes first.
        const auto [least, most] =
            std::minmax_element(days.begin() + 1, days.end(),
                                [](const auto& a, const auto& b) { return a.passes < b.passes; });
        html += w.ParagraphBreak() + w.TableTag();
        for (int d = 1; d <= last; ++d) {
            const int passes = days[std::size_t(d)].passes;
            // For example, with passes of 0, 2 and 5, the 0 gets class 8, the 5 gets class 9 and
            // the 2 gets class 10.
            html += "<tr><td " + cls(3) + ">" + w.EncodeHTML(w.MatchdayLabel(d)) + "</td>" +
                    w.TeamCells(d, 4, 5, 6, 7) + "<td " +
                    cls(passes == least->passes  ? 8
                        : passes == most->passes ? 9
                                                 : 10) +
                    ">&nbsp;" + std::to_string(passes) + "</td></tr>";
        }
        html += "</table>";
    }
    w.WriteOutput(html);
}
