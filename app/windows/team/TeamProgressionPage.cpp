/*
 * Charts and lists one of three per-game series of the team for the chosen venue; Kind picks the
 * series from the window's page. Values reads the series in game order, and both Paint and
 * WriteHTML use it. Paint passes the values, floored at zero, to DrawTeamChart with one numbered
 * label per game. WriteHTML writes one row per game, with a value class that marks the lowest and
 * highest values.
 */
#include "TeamProgressionPage.h"

#include "StatistiquesEquipe.h"
#include "TeamChart.h"
#include "windows/framework/WindowChart.h"

#include <algorithm>

namespace {
constexpr int matchdayText = 30300;
constexpr int goalsScoredPage = 25;
constexpr int goalsConcededPage = 26;
} // namespace

int TTeamProgressionPage::Kind() const {
    // Page 25 gives kind 2 and page 26 kind 3; every other page gives 1.
    return Window().Page == goalsScoredPage ? 2 : Window().Page == goalsConcededPage ? 3 : 1;
}

std::vector<int> TTeamProgressionPage::Values() const {
    const TTeamStatistics& s = Stats();
    const int venue = Venue();
    // All games count L, home games HomeGameCount and away games the rest. The loop also never
    // goes past L.
    const int count = venue == 1 ? s.L : venue == 2 ? s.HomeGameCount : s.L - s.HomeGameCount;
    const TTeamStatistics::Series& series = Kind() == 1   ? s.PointsSeries
                                            : Kind() == 2 ? s.GoalsForSeries
                                                          : s.GoalsAgainstSeries;
    std::vector<int> values;
    for (int k = 1; k <= count && k <= s.L; ++k)
        values.push_back(series.At(venue, k));
    return values;
}

void TTeamProgressionPage::Paint(TCanvas& canvas, int& x, int& y) {
    TStatistiquesEquipe& w = Window();
    w.UseLegendFont(canvas);
    std::vector<TChaine> labels;
    TChartValues values;
    double largest = 0;
    const std::vector<int> series = Values();
    for (std::size_t k = 0; k < series.size(); ++k) {
        TChaine label;
        label.Text = QString::number(k + 1);
        labels.push_back(label);
        // Negative values are drawn as 0, while the HTML list keeps them as they are.
        const int value = std::max(series[k], 0);
        values.push_back(value);
        largest = std::max(largest, double(value));
    }
    TAxe axis = LineHeightAxis(w.LineHeight(), largest);
    // Points step by the venue's points for a win; goal counts step by one.
    axis.YIncrement = Kind() == 1 ? Stats().WinPoints[std::size_t(Venue() - 1)] : 1;
    TTeamChartStyle style;
    style.graphOptions = true;
    style.resultColours = true;
    style.values = w.GraphValues;
    DrawTeamChart(w, canvas, labels, values, axis, style, y);
    w.UseBodyFont(canvas);
    x = w.Margin();
    w.ExtendContent(x, y);
}

void TTeamProgressionPage::WriteHTML() {
    TStatistiquesEquipe& w = Window();
    AddHTMLClasses({"clsEvolutionPoints", "clsEvolutionAttack", "clsEvolutionAttackMin",
                    "clsEvolutionAttackMax", "clsEvolutionDefense", "clsEvolutionDefenseMin",
                    "clsEvolutionDefenseMax", "clsPoints", "clsDay"});
    const std::vector<int> values = Values();
    const int kind = Kind();
    // Normal, lowest and highest class of the kind; points have one class.
    const std::size_t normal = kind == 1 ? 0 : kind == 2 ? 1 : 4;
    const std::size_t lowest = kind == 1 ? 0 : normal + 1;
    const std::size_t highest = kind == 1 ? 0 : normal + 2;
    const auto [low, high] = values.empty()
                                 ? std::pair{0, 0}
                                 : std::pair{*std::min_element(values.begin(), values.end()),
                                             *std::max_element(values.begin(), values.end())};
    w.WriteOutput(w.TableTag());
    for (std::size_t k = 0; k < values.size(); ++k) {
        // The lowest test comes first, so when all values are equal every row takes the lowest
        // class.
        const std::size_t cls = values[k] == low ? lowest : values[k] == high ? highest : normal;
        // Index 8 is clsDay.
        w.WriteOutput("<tr><td " + w.HTMLClass(8) + ">&nbsp;" +
                      w.EncodeHTML(MatchdayLabel(matchdayText, int(k + 1))) + "&nbsp;</td><td " +
                      w.HTMLClass(cls) + ">&nbsp;" + std::to_string(values[k]) +
                      "&nbsp;</td></tr>");
    }
    w.WriteOutput("</table>");
}
