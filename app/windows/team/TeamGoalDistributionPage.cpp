/*
 * Builds the goal distribution pages of the team window, either painted on a canvas or written as
 * HTML. The page number picks the content. Page 12 lists goals per scorer position. Other pages
 * list goals per fifteen-minute period, counting conceded goals on page 14 and goals scored on the
 * rest. Bars and Sum read the same statistics arrays, indexed by venue and direction, so the chart
 * and the HTML rows come from the same counts. HalfSentence divides by Sum, and both callers reach
 * it only after checking Sum against zero. PaintTeamBars and TeamBarsHTML turn any list of bars
 * into a chart or into table rows.
 */
#include "TeamGoalDistributionPage.h"

#include "binding/Language.h"
#include "shell/TextFormat.h"
#include "StatistiquesEquipe.h"
#include "TeamChart.h"
#include "windows/framework/CanvasText.h"
#include "windows/framework/WindowChart.h"

#include <algorithm>
#include <numeric>

namespace {
// Page numbers of the team window: 12 shows scorer positions and 14 conceded goals. Every other
// page gets direction 1, goals scored.
constexpr int positionPage = 12;
constexpr int concededPage = 14;
constexpr int positionCaptionText = 31200;
// The four position labels are consecutive texts starting here, one for each position 1 to 4.
constexpr int goalkeeperText = 31201;
constexpr int noneText = 31205;
// The conceded caption is the text right after this one, reached by adding Direction() - 1.
constexpr int scoredText = 31206;
constexpr int halfText = 31208;
constexpr int addedTimeText = 31209;
// Six periods of fifteen minutes give the labels "1 - 15", "16 - 30" up to "76 - 90". The seventh
// count of each period array holds added time.
constexpr int periodMinutes = 15;
constexpr int periods = 6;
} // namespace

// Copies labels and counts into the chart inputs and tracks the largest count, which sizes the
// axis.
void PaintTeamBars(TStatistiquesEquipe& window, TCanvas& canvas,
                   const std::vector<TTeamGoalDistributionPage::Bar>& bars, bool shares, int& y) {
    std::vector<TChaine> labels;
    TChartValues values;
    double largest = 0;
    for (const auto& bar : bars) {
        TChaine label;
        label.Text = bar.label;
        labels.push_back(label);
        values.push_back(bar.count);
        largest = std::max(largest, double(bar.count));
    }
    TAxe axis = LineHeightAxis(window.LineHeight(), largest);
    // This is integer division, so a largest count of 25 gives an increment of 2.
    axis.YIncrement = int(largest) / 10;
    TTeamChartStyle style;
    style.percentages = shares;
    DrawTeamChart(window, canvas, labels, values, axis, style, y);
}

std::string TeamBarsHTML(TStatistiquesEquipe& window,
                         const std::vector<TTeamGoalDistributionPage::Bar>& bars,
                         std::size_t labelClass, std::size_t smallestClass, int smallest,
                         int largest) {
    std::string rows;
    for (const auto& bar : bars) {
        // The smallest-count test comes first, so when all counts are equal each gets
        // smallestClass. With smallestClass 1, a count equal to the largest gets 2 and any other
        // count gets 3.
        const std::size_t cls = bar.count == smallest  ? smallestClass
                                : bar.count == largest ? smallestClass + 1
                                                       : smallestClass + 2;
        rows += "<tr><td " + window.HTMLClass(labelClass) + ">" + window.EncodeHTML(bar.label) +
                "</td><td " + window.HTMLClass(cls) + ">&nbsp;" + std::to_string(bar.count) +
                "</td></tr>";
    }
    return rows;
}

bool TTeamGoalDistributionPage::PositionPage() const {
    return Window().Page == positionPage;
}

int TTeamGoalDistributionPage::Direction() const {
    // The result picks the first index of GoalsByPeriod and the second index of FirstHalfGoals.
    return Window().Page == concededPage ? 2 : 1;
}

std::vector<TTeamGoalDistributionPage::Bar> TTeamGoalDistributionPage::Bars() const {
    const TTeamStatistics& s = Stats();
    // Venue() starts at 1, so it is shifted to a zero-based index into the per-venue arrays.
    const auto v = std::size_t(Venue() - 1);
    std::vector<Bar> bars;
    if (PositionPage()) {
        for (int position = 1; position <= 4; ++position)
            bars.push_back({Window().Text(goalkeeperText + position - 1),
                            s.GoalsByPosition[v][std::size_t(position - 1)]});
        return bars;
    }
    const auto& counts = s.GoalsByPeriod[std::size_t(Direction() - 1)][v];
    for (int period = 1; period <= periods; ++period)
        bars.push_back({QStringLiteral("%1 - %2")
                            .arg(periodMinutes * period - periodMinutes + 1)
                            .arg(periodMinutes * period),
                        counts[std::size_t(period - 1)]});
    // The added-time bar appears only when that count is non-zero, while the six regular periods
    // are listed even at zero.
    if (counts[periods] != 0)
        bars.push_back({Window().Text(addedTimeText), counts[periods]});
    return bars;
}

int TTeamGoalDistributionPage::Sum() const {
    const TTeamStatistics& s = Stats();
    const auto v = std::size_t(Venue() - 1);
    if (PositionPage())
        return std::accumulate(s.GoalsByPosition[v].begin(), s.GoalsByPosition[v].end(), 0);
    const auto& counts = s.GoalsByPeriod[std::size_t(Direction() - 1)][v];
    // Added-time goals are counted whether or not their bar is shown.
    return std::accumulate(counts.begin(), counts.end(), 0);
}

QString TTeamGoalDistributionPage::HalfSentence() const {
    const int sum = Sum();
    // FirstHalfGoals is indexed venue first, unlike GoalsByPeriod. Callers reach this only when
    // Sum() is not zero, so the share is defined: for example, 8 of 20 goals gives 40.
    const int half = Stats().FirstHalfGoals[std::size_t(Venue() - 1)][std::size_t(Direction() - 1)];
    return formatWideText(Window().Text(halfText),
                          {QString::number(sum), QString::number(half),
                           Window().Language().FormatRealTrimmed(6, 2, half * 100.0 / sum)});
}

void TTeamGoalDistributionPage::Paint(TCanvas& canvas, int& x, int& y) {
    TStatistiquesEquipe& w = Window();
    const int lh = w.LineHeight();
    const int sw = w.SpaceWidth;
    // Position pages start at the margin. Period pages keep the caller's x and switch to the body
    // font.
    if (PositionPage())
        x = w.Margin();
    else
        w.UseBodyFont(canvas);
    const QString caption =
        w.Text(PositionPage() ? positionCaptionText : scoredText + Direction() - 1);
    canvas.SetFontStyle(false, false, true, false);
    CanvasTextOut(canvas, x, y, caption);
    canvas.SetFontStyle(false, false, false, false);
    const int captionWidth = CanvasTextWidth(canvas, caption);
    w.ExtendContent(x + captionWidth, y + lh);
    const int sum = Sum();
    if (sum == 0) {
        // Period pages add one more space width before the none text than position pages do.
        const int noneX = x + captionWidth + (PositionPage() ? 0 : sw) + 2 * sw;
        canvas.SetFontStyle(false, true, false, false);
        CanvasTextOut(canvas, noneX, y, w.Text(noneText));
        w.ExtendContent(noneX + CanvasTextWidth(canvas, w.Text(noneText)), y + lh);
        canvas.SetFontStyle(false, false, false, false);
        // The empty page still advances two lines and records that height in the content extent.
        y += 2 * lh;
        w.ExtendContent(0, y);
        return;
    }
    if (!PositionPage()) {
        const int textX = x + captionWidth + sw;
        const QString sentence = HalfSentence();
        CanvasTextOut(canvas, textX, y, sentence);
        w.ExtendContent(textX + CanvasTextWidth(canvas, sentence), y + lh);
    }
    y += 2 * lh;
    // The bars show their shares of the total.
    PaintTeamBars(w, canvas, Bars(), true, y);
    // Font and x are reset after the chart, so whatever follows starts at the margin in the body
    // font.
    w.UseBodyFont(canvas);
    x = w.Margin();
    w.ExtendContent(0, y);
}

void TTeamGoalDistributionPage::WriteHTML() {
    TStatistiquesEquipe& w = Window();
    // Class indexes follow this list: 0 caption, 1 to 3 the smallest, largest and other counts, 4
    // position label, 5 none, 6 half sentence, 7 period label.
    AddHTMLClasses({"clsCaption", "clsGoalsMin", "clsGoalsMax", "clsGoals", "clsJob",
                    "clsGoalsNone", "clsHalfTime", "clsTime"});
    // Period pages put their caption in the half-sentence class 6.
    const std::size_t captionClass = PositionPage() ? 0 : 6;
    const QString caption =
        w.Text(PositionPage() ? positionCaptionText : scoredText + Direction() - 1);
    if (Sum() == 0) {
        w.WriteOutput(w.TableTag() + "<tr><td " + w.HTMLClass(captionClass) + ">" +
                      w.EncodeHTML(caption) + "</td><td " + w.HTMLClass(5) + ">" +
                      (PositionPage() ? "" : "&nbsp;") + w.EncodeHTML(w.Text(noneText)) +
                      "</td></tr></table>");
        return;
    }
    // On period pages the first table holds the half sentence in place of the caption.
    w.WriteOutput(w.TableTag() + "<tr><td " + w.HTMLClass(captionClass) + ">" +
                  w.EncodeHTML(PositionPage() ? caption : HalfSentence()) +
                  "</td></tr></table><br /><p />" + w.TableTag());
    // The smallest and largest counts of every position or period, added
    // time included even when it is not shown.
    std::vector<int> counts;
    const auto v = std::size_t(Venue() - 1);
    if (PositionPage())
        counts.assign(Stats().GoalsByPosition[v].begin(), Stats().GoalsByPosition[v].end());
    else
        counts.assign(Stats().GoalsByPeriod[std::size_t(Direction() - 1)][v].begin(),
                      Stats().GoalsByPeriod[std::size_t(Direction() - 1)][v].end());
    // Labels use class 4 on position pages and class 7 on period pages. Counts use classes 1 to 3.
    w.WriteOutput(TeamBarsHTML(w, Bars(), PositionPage() ? 4 : 7, 1,
                               *std::min_element(counts.begin(), counts.end()),
                               *std::max_element(counts.begin(), counts.end())) +
                  "</table>");
}
