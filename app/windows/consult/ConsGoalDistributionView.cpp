/*
 * Counts of the matchday's goals per bin, read from Data().GoalBins, are drawn as a chart, written
 * as text lines or written as an HTML table. Bins 1 to 6 split the game length into equal periods,
 * and bins 7 and 8 are added-time bins. ShownBins fixes the order and selection that all three
 * outputs share, and Label, FirstMinute and LastMinute give each bin its caption.
 */
#include "ConsGoalDistributionView.h"

#include "Canvas.h"
#include "Cons.h"
#include "ConsChart.h"
#include "windows/framework/CanvasText.h"

#include <algorithm>

using platform::TCanvas;

namespace {

constexpr int extraTimeText = 10900;
constexpr int noGoalText = 10901;
// Number of equal periods of a game; any bin above it is an added-time bin.
constexpr int periods = 6;
constexpr int chartStep = 2;

const char* const htmlClasses[] = {"clsTimeBegin",      "clsTimeEnd",        "clsGoalsNumber",
                                   "clsGoalsNumberMin", "clsGoalsNumberMax", "clsGoalsNumberNone"};
enum HtmlClass { TimeBeginClass, TimeEndClass, CountClass, MinClass, MaxClass };

} // namespace

std::vector<int> TConsGoalDistributionView::ShownBins() const {
    std::vector<int> bins;
    for (int bin : {1, 2, 3, 7, 4, 5, 6, 8})
        if (bin <= periods || Data().GoalBins[std::size_t(bin)] > 0)
            bins.push_back(bin);
    return bins;
}

int TConsGoalDistributionView::FirstMinute(int bin) const {
    // Integer division keeps the bins joined: with a game length of 90, bin 2 gives (2-1)*90/6+1 =
    // 16 here and 2*90/6 = 30 in LastMinute, and bin 3 starts at 31.
    return (bin - 1) * Data().Limits.gameLength / periods + 1;
}

int TConsGoalDistributionView::LastMinute(int bin) const {
    return bin * Data().Limits.gameLength / periods;
}

QString TConsGoalDistributionView::Label(int bin) const {
    if (bin > periods)
        return Window().Text(extraTimeText);
    return QStringLiteral("%1 - %2").arg(FirstMinute(bin)).arg(LastMinute(bin));
}

void TConsGoalDistributionView::Paint(TCanvas& canvas, int& x, int& y) {
    TCons& window = Window();
    const auto& counts = Data().GoalBins;
    // Index 0 of GoalBins is skipped. The maximum includes the added-time bins, so a single goal
    // anywhere is enough to draw the chart.
    const int largest = *std::max_element(counts.begin() + 1, counts.end());
    // Without any goal only a message is drawn, and the content is extended to two lines below it.
    if (largest == 0) {
        const QString text = window.Text(noGoalText);
        CanvasTextOut(canvas, x, y, text);
        window.ExtendContent(x + CanvasTextWidth(canvas, text), y + 2 * window.LineHeight());
        return;
    }
    std::vector<TChaine> labels;
    TChartValues values;
    for (int bin : ShownBins()) {
        TChaine label;
        label.Text = Label(bin);
        labels.push_back(label);
        values.push_back(counts[std::size_t(bin)]);
    }
    TAxe axis = ConsChartAxis(window, largest);
    // Axis ticks every two goals.
    axis.YIncrement = chartStep;
    DrawConsChart(window, canvas, labels, values, axis, true, QString(), y);
}

void TConsGoalDistributionView::WriteText() {
    TCons& window = Window();
    for (int bin : ShownBins())
        window.WriteTextLine(
            QStringLiteral("%1: %2").arg(Label(bin)).arg(Data().GoalBins[std::size_t(bin)]));
}

void TConsGoalDistributionView::WriteHTML(const QString&) {
    TCons& window = Window();
    for (const char* name : htmlClasses)
        window.AddHTMLClass(name);
    const std::vector<int> bins = ShownBins();
    // Bin 1 is always among the shown bins, so its count is a valid start for both extremes.
    int smallest = Data().GoalBins[1];
    int largest = smallest;
    for (int bin : bins) {
        smallest = std::min(smallest, Data().GoalBins[std::size_t(bin)]);
        largest = std::max(largest, Data().GoalBins[std::size_t(bin)]);
    }
    const auto cls = [&window](int index) { return window.HTMLClass(std::size_t(index)); };
    window.WriteOutput("<center>" + TFenetreMDI::TableTag());
    for (int bin : bins) {
        const int count = Data().GoalBins[std::size_t(bin)];
        // Period rows show the first and last minute in two cells; added-time rows put the label
        // in one cell spanning both.
        std::string row = bin <= periods
                              ? "<tr><td " + cls(TimeBeginClass) + ">&nbsp;" +
                                    std::to_string(FirstMinute(bin)) + "</td><td " +
                                    cls(TimeEndClass) + "> - " + std::to_string(LastMinute(bin)) +
                                    "&nbsp;</td>"
                              : "<tr><td " + cls(TimeBeginClass) + " colspan=\"2\">&nbsp;" +
                                    window.EncodeHTML(Label(bin)) + "&nbsp;</td>";
        // The minimum is tested first, so when every shown bin holds the same count, every row
        // gets the minimum class.
        const int kind = count == smallest ? MinClass : count == largest ? MaxClass : CountClass;
        window.WriteOutput(row + "<td " + cls(kind) + ">&nbsp;" + std::to_string(count) +
                           "&nbsp;</td></tr>");
    }
    window.WriteOutput("</table></center>");
}
