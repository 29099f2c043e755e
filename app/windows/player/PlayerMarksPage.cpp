/*
 * Paints and writes the player marks page. It first shows a line with the average or total
 * caption, its value and the number of marked matches. A chart then shows the mark of each marked
 * matchday. Caption, Value and MatchCount are shared by Paint and WriteHTML. The HTML form needs
 * more than one marked match and lists the marked matchdays that have an opponent, with the lowest
 * and highest marks in their own classes.
 */
#include "PlayerMarksPage.h"

#include "binding/Language.h"
#include "shell/TextFormat.h"
#include "StatistiquesJoueur.h"
#include "windows/framework/CanvasText.h"
#include "windows/framework/Courbe.h"
#include "windows/framework/WindowChart.h"

#include <algorithm>

namespace {
constexpr int averageText = 6500;
constexpr int totalText = 6501;
constexpr int oneMatchText = 6236;
constexpr int matchesText = 6237;
constexpr int exemptText = 6302;
constexpr int markStep = 2;
constexpr double noMark = -1;
constexpr const char* marksClasses[] = {
    "clsMarkCaption",
    "clsMarkValue",
    "clsMarkAverageCalculate",
    "clsDay",
    "clsTeamHomeSelect",
    "clsTeamHomeOpponent",
    "clsTeamAwaySelect",
    "clsTeamAwayOpponent",
    "clsMarkMin",
    "clsMarkMax",
    "clsMark",
};
} // namespace

QString TPlayerMarksPage::Caption() const {
    // The caption follows MarksEnabled: the average text when on, the total text when off.
    return Window().Text(Window().Season().MarksEnabled() ? averageText : totalText);
}

QString TPlayerMarksPage::Value() const {
    // Two decimals in a field of 5, trimmed by the language's formatter.
    return Window().Language().FormatRealTrimmed(5, 2, Window().Shown().averageMark);
}

QString TPlayerMarksPage::MatchCount() const {
    const TStatistiquesJoueur& w = Window();
    const int count = w.Shown().markCount;
    if (!w.Season().MarksEnabled())
        return {};
    // One match gets its own text; any other count is put into the matches text.
    return count == 1 ? w.Text(oneMatchText)
                      : formatWideText(w.Text(matchesText), {QString::number(count)});
}

void TPlayerMarksPage::Paint(TCanvas& canvas, int& x, int& y) {
    TStatistiquesJoueur& w = Window();
    const int lh = w.LineHeight();
    const int space = CanvasTextWidth(canvas, QStringLiteral(" "));
    canvas.SetTextAlignment(TCanvas::AlignLeft | TCanvas::AlignTop);
    int right = x;
    // Each write moves right past its text plus two spaces, and the extent below drops the last
    // two spaces.
    const auto write = [&](const QString& text, bool bold, bool italic) {
        canvas.SetFontStyle(bold, italic, false, false);
        CanvasTextOut(canvas, right, y, text);
        right += CanvasTextWidth(canvas, text) + 2 * space;
    };
    write(Caption(), true, false);
    write(Value(), false, false);
    if (!MatchCount().isEmpty())
        write(MatchCount(), false, true);
    canvas.SetFontStyle(false, false, false, false);
    w.ExtendContent(right - 2 * space, y + lh);
    y += 2 * lh;

    const auto& days = w.Shown().days;
    const int last = w.Season().LastDay();
    // Any unmarked day in days adds the matchday after each opponent's name, since skipped days
    // leave the bars no longer one per matchday.
    const bool someUnmarked = std::any_of(days.begin() + 1, days.end(),
                                          [](const auto& day) { return day.mark == noMark; });
    std::vector<TChaine> labels;
    TChartValues values;
    double largest = 0;
    for (int d = 1; d <= last; ++d) {
        const double mark = days[std::size_t(d)].mark;
        if (mark == noMark)
            continue;
        const TPlayerSeason::Fixture fixture = w.FixtureOf(d);
        TChaine label;
        // A matchday without an opponent is labelled with the exempt text in italics; otherwise,
        // home opponents are bold.
        if (fixture.noOpponent) {
            label.Text = w.Text(exemptText);
            label.Italic = 1;
        } else {
            label.Text = w.TeamName(fixture.opponent);
            if (someUnmarked)
                label.Text += QStringLiteral(" (") + w.MatchdayOrdinal(d) + QStringLiteral(")");
            label.Bold = fixture.home ? 1 : 0;
        }
        labels.push_back(label);
        values.push_back(mark);
        largest = std::max(largest, mark);
    }
    const int top = w.Season().MarkScaleMax();
    // The fixed maximum is forced odd: 20 becomes 21, and 19 stays 19.
    const int maximum = top % 2 == 1 ? top : top + 1;
    TCourbe curve(w.Settings());
    curve.SetRealValues(true);
    w.ApplyGraphItems(curve);
    curve.SetFixedMaximum(true);
    curve.SetRealMaximum(maximum);
    TAxe axis;
    // YScale puts the largest mark ten lines up: a largest mark of 15 with a line height of 18
    // gives 12 per mark point.
    axis.YIncrement = markStep;
    axis.XStep = lh;
    // Marks all 0 give no largest mark: the scale's top stands for it.
    axis.YScale = lh * 10.0 / (largest > 0 ? largest : std::max(1, maximum));
    curve.SetScale(w.PrintScale());
    DrawWindowChart(w, canvas, labels, values, curve, w.ChartLegend(), axis, y);
    canvas.SetTextAlignment(TCanvas::AlignLeft);
}

void TPlayerMarksPage::WriteHTML() {
    TStatistiquesJoueur& w = Window();
    // Classes are registered even when the page writes nothing else.
    for (const char* name : marksClasses)
        w.AddHTMLClass(name);
    const TPlayerSeason::Record& r = w.Shown();
    // With at most one marked match, the HTML page stays empty.
    if (r.markCount <= 1)
        return;
    const auto cls = [&w](int position) { return w.HTMLClass(std::size_t(position)); };
    const int last = w.Season().LastDay();
    // The extremes of the marked matchdays that have an opponent.
    const auto shown = [&](int d) {
        return r.days[std::size_t(d)].mark != noMark && !w.FixtureOf(d).noOpponent;
    };
    double least = 0;
    double most = 0;
    bool first = true;
    for (int d = 1; d <= last; ++d)
        if (shown(d)) {
            const double mark = r.days[std::size_t(d)].mark;
            // The first shown mark sets both extremes.
            least = first ? mark : std::min(least, mark);
            most = first ? mark : std::max(most, mark);
            first = false;
        }
    // The caption table gets the match count cell only when marks are enabled.
    std::string html = w.TableTag() + "<tr><td " + cls(0) + ">" + w.EncodeHTML(Caption()) +
                       "</td><td " + cls(1) + ">&nbsp;" + w.EncodeHTML(Value()) + "</td>";
    if (w.Season().MarksEnabled())
        html += "<td " + cls(2) + ">&nbsp;" + w.EncodeHTML(MatchCount()) + "</td>";
    html += "</tr></table>" + w.ParagraphBreak() + w.TableTag();
    w.WriteOutput(html);
    for (int d = 1; d <= last; ++d) {
        if (!shown(d))
            continue;
        const double mark = r.days[std::size_t(d)].mark;
        // The lowest mark gets class 8, otherwise the highest gets class 9, and every other mark
        // gets 10; when all marks are equal, every row counts as the lowest.
        w.WriteOutput("<tr><td " + cls(3) + ">" + w.EncodeHTML(w.MatchdayLabel(d)) + "</td>" +
                      w.TeamCells(d, 4, 5, 6, 7) + "<td " +
                      cls(mark == least  ? 8
                          : mark == most ? 9
                                         : 10) +
                      ">&nbsp;" + w.EncodeHTML(w.Language().FormatRealTrimmed(5, 2, mark)) +
                      "</td></tr>\n");
    }
    w.WriteOutput("</table>\n");
}
