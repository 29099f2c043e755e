/*
 * Counts goals in the eight slots of PeriodGoals: six equal parts of the game length and two
 * added-time slots, shown in SlotOrder so that each added-time slot follows the last part of its
 * half. Paint draws the chart, then the total line and the best and worst parts with their
 * ordinals and counts. WriteHTML writes the same content as three tables. Both outputs call
 * BestQuarter, WorstQuarter and GoalsLine, so they show the same results.
 */
#include "GoalsPerQuarterPage.h"

#include "binding/Language.h"
#include "ChampionshipChart.h"
#include "shell/TextFormat.h"
#include "StatistiquesChampionnat.h"
#include "windows/framework/CanvasText.h"

#include <algorithm>

namespace {
constexpr int extraTimeText = 25600;
constexpr int noGoalText = 25601;
constexpr int oneGoalText = 25602;
constexpr int goalsText = 25603;
constexpr int noFirstHalfText = 25604;
constexpr int firstHalfText = 25605;
constexpr int bestText = 25606;
constexpr int worstText = 25607;
} // namespace

// Slots are 1-based (k must be 1..8): slot 1 is PeriodGoals[0] and slot 8 is PeriodGoals[7].
int TGoalsPerQuarterPage::Slot(int k) const {
    return Stats().PeriodGoals[std::size_t(k - 1)];
}

// Only slots 1..6 compete, so added time is never best or worst. The strict comparison keeps the
// earlier quarter on a tie: counts 5, 8, 8, 2, 1, 3 give 2.
int TGoalsPerQuarterPage::BestQuarter() const {
    int best = 1;
    for (int q = 2; q <= 6; ++q)
        if (Slot(q) > Slot(best))
            best = q;
    return best;
}

int TGoalsPerQuarterPage::WorstQuarter() const {
    int worst = 1;
    for (int q = 2; q <= 6; ++q)
        if (Slot(q) < Slot(worst))
            worst = q;
    return worst;
}

int TGoalsPerQuarterPage::FirstMinute(int quarter) const {
    // The multiplication comes before the integer division, so the parts stay contiguous. For 100
    // minutes, quarter 1 ends at 100/6 = 16 and quarter 2 starts at 16 + 1 = 17.
    return (quarter - 1) * Stats().GameMinutes / 6 + 1;
}

int TGoalsPerQuarterPage::LastMinute(int quarter) const {
    return quarter * Stats().GameMinutes / 6;
}

QString TGoalsPerQuarterPage::GoalsLine() const {
    const TStatistiquesChampionnat& w = Window();
    const TLanguage& language = w.Language();
    const int total = Stats().TotalGoals;
    // The first half is quarters 1 to 3 plus slot 7, the added time of that half.
    const int firstHalf = Slot(1) + Slot(2) + Slot(3) + Slot(7);
    // A total of 0 and a total of 1 each have their own text; any other total is inserted into the
    // goals text. The first-half part is appended after it.
    QString line = total == 0 ? w.Text(noGoalText)
                   : total == 1
                       ? w.Text(oneGoalText)
                       : formatWideText(w.Text(goalsText), {language.FormatThousands(total)});
    if (firstHalf != 0)
        line += formatWideText(w.Text(firstHalfText),
                               {language.FormatThousands(firstHalf),
                                language.FormatRealTrimmed(
                                    5, 2, TChampionshipStatistics::Percentage(firstHalf, total))});
    else
        line += w.Text(noFirstHalfText);
    return line;
}

void TGoalsPerQuarterPage::Paint(TCanvas& canvas, int& x, int& y) {
    TStatistiquesChampionnat& w = Window();
    std::vector<TChaine> labels;
    TChartValues values;
    for (const int k : SlotOrder) {
        // An added-time slot with no goals gets no bar, so the chart has 6 to 8 bars. The six
        // quarters always appear, even at zero.
        if (k > 6 && Slot(k) == 0)
            continue;
        labels.push_back({k > 6 ? w.Text(extraTimeText)
                                : QStringLiteral("%1 - %2").arg(FirstMinute(k)).arg(LastMinute(k)),
                          {},
                          0,
                          0});
        values.push_back(Slot(k));
    }
    TChampionshipChartSetUp setUp;
    setUp.step = TChampionshipChartSetUp::Step::TenthUpTo100;
    DrawChampionshipChart(w, canvas, labels, values, setUp, y);

    w.UseBodyFont(canvas);
    canvas.SetTextAlignment(TCanvas::AlignLeft);
    // The chart leaves y below itself; the text block starts again at the page margin.
    x = w.Margin();
    const int lh = w.LineHeight();
    const QString line = GoalsLine();
    CanvasTextOut(canvas, x, y, line);
    w.ExtendContent(x + CanvasTextWidth(canvas, line), y + lh);
    // Leaves an empty line between the total line and the best and worst pair.
    y += 2 * lh;
    int captionWidth = 0;
    // Both captions are measured before drawing, so both ordinals start in one column past the
    // wider caption. The ordinals are measured the same way, and the counts start a blank further
    // on.
    for (const int text : {bestText, worstText})
        w.UpdateMaxWidth(canvas, captionWidth, w.Text(text));
    CanvasTextOut(canvas, x, y, w.Text(bestText));
    CanvasTextOut(canvas, x, y + lh, w.Text(worstText));
    x += captionWidth;
    const int best = BestQuarter();
    const int worst = WorstQuarter();
    int ordinalWidth = 0;
    for (const int q : {best, worst})
        w.UpdateMaxWidth(canvas, ordinalWidth, w.MatchdayOrdinal(q));
    CanvasTextOut(canvas, x, y, w.MatchdayOrdinal(best));
    CanvasTextOut(canvas, x, y + lh, w.MatchdayOrdinal(worst));
    x += ordinalWidth + CanvasTextWidth(canvas, QStringLiteral(" "));
    for (const auto& [quarter, row] : {std::pair{best, 0}, {worst, 1}}) {
        const QString count = QStringLiteral("(%1)").arg(Slot(quarter));
        CanvasTextOut(canvas, x, y + row * lh, count);
        w.ExtendContent(x + CanvasTextWidth(canvas, count), y + (row + 1) * lh);
    }
    // Moves past the two rows just drawn plus one blank line.
    y += 3 * lh;
    w.ExtendContent(x, y);
}

void TGoalsPerQuarterPage::WriteHTML() {
    TStatistiquesChampionnat& w = Window();
    for (const char* name :
         {"clsPageMain", "clsMinMaxTitle", "clsMinMaxDay", "clsMinMaxNumber", "clsTableTimeBegin",
          "clsTableTimeMinus", "clsTableTimeEnd", "clsTableExtraTime", "clsTableGoalsMax",
          "clsTableGoalsMin", "clsTableGoals"})
        w.AddHTMLClass(name);
    const auto cls = [&](std::size_t i) { return w.HTMLClass(i); };
    const int best = BestQuarter();
    const int worst = WorstQuarter();
    w.WriteOutput(w.TableTag());
    for (const int k : SlotOrder) {
        // Classes 8, 9 and 10 are clsTableGoalsMax, clsTableGoalsMin and clsTableGoals. When best
        // equals worst, the max class wins because it is tested first. Added-time rows always use
        // class 10.
        const std::size_t valueClass = k == best ? 8 : k == worst ? 9 : 10;
        const std::string value = std::to_string(Slot(k));
        if (k <= 6)
            w.WriteOutput("<tr><td " + cls(4) + ">&nbsp;" + std::to_string(FirstMinute(k)) +
                          "</td><td " + cls(5) + ">-</td><td " + cls(6) + ">" +
                          std::to_string(LastMinute(k)) + "&nbsp;</td><td " + cls(valueClass) +
                          ">" + value + "</td></tr>");
        else if (Slot(k) != 0)
            w.WriteOutput("<tr><td " + cls(7) + " colspan=\"3\">&nbsp;" +
                          w.EncodeHTML(w.Text(extraTimeText)) + "&nbsp;</td><td " + cls(10) + ">" +
                          value + "</td></tr>");
    }
    w.WriteOutput("</table><br /><p />");
    w.WriteOutput(w.TableTag() + "<tr><td " + cls(0) + ">&nbsp;" + w.EncodeHTML(GoalsLine()) +
                  "&nbsp;</td></tr></table>" + w.ParagraphBreak());
    w.WriteOutput(w.TableTag());
    // Each row holds the caption, the quarter's ordinal and its count in brackets, in classes 1, 2
    // and 3.
    for (const auto& [text, quarter] : {std::pair{bestText, best}, {worstText, worst}})
        w.WriteOutput("<tr><td " + cls(1) + ">&nbsp;" + w.EncodeHTML(w.Text(text)) +
                      "&nbsp;</td><td " + cls(2) + ">&nbsp;" +
                      w.EncodeHTML(w.MatchdayOrdinal(quarter)) + "&nbsp;</td><td " + cls(3) +
                      ">&nbsp;(" + w.EncodeHTML(w.Language().FormatThousands(Slot(quarter))) +
                      ")&nbsp;</td></tr>");
    w.WriteOutput("</table>");
}
