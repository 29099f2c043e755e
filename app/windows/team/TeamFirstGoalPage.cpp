/*
 * Draws and exports the first-goal page in two passes: first 1 for the games whose first goal was
 * the team's, 2 for those where it was the opponent's. Games reads the venue's count of such games
 * and Results the venue's three result counts from FirstGoalResults, labelled with three
 * consecutive texts from winText. Each pass writes a caption and the count, or the none text, then
 * the results as bars only when the count is not zero.
 */
#include "TeamFirstGoalPage.h"

#include "StatistiquesEquipe.h"
#include "windows/framework/CanvasText.h"

#include <algorithm>

namespace {
constexpr int winText = 31300;
// Caption and "None" of the team scoring first; the opponent's follow.
constexpr int scoredCaptionText = 31303;
constexpr int scoredNoneText = 31304;
} // namespace

int TTeamFirstGoalPage::Games(int first) const {
    const auto v = std::size_t(Venue() - 1);
    return first == 1 ? Stats().ScoredFirstGames[v] : Stats().ConcededFirstGames[v];
}

std::vector<TTeamGoalDistributionPage::Bar> TTeamFirstGoalPage::Results(int first) const {
    // Indexed by first − 1 and venue − 1; result 1 to 3 takes the text winText + result − 1.
    const auto& counts = Stats().FirstGoalResults[std::size_t(first - 1)][std::size_t(Venue() - 1)];
    std::vector<TTeamGoalDistributionPage::Bar> bars;
    for (int result = 1; result <= 3; ++result)
        bars.push_back({Window().Text(winText + result - 1), counts[std::size_t(result - 1)]});
    return bars;
}

void TTeamFirstGoalPage::Paint(TCanvas& canvas, int& x, int& y) {
    TStatistiquesEquipe& w = Window();
    for (int first = 1; first <= 2; ++first) {
        // The second block starts again at the margin with left/top alignment and the body font,
        // as the first did.
        if (first == 2) {
            x = w.Margin();
            canvas.SetTextAlignment(TCanvas::AlignLeft | TCanvas::AlignTop);
            w.UseBodyFont(canvas);
        }
        // Text ids step by 2 per pass, so pass 2 reads the opponent's caption and none text right
        // after the team's.
        const QString caption = w.Text(scoredCaptionText + 2 * (first - 1));
        canvas.SetFontStyle(false, false, true, false);
        CanvasTextOut(canvas, x, y, caption);
        canvas.SetFontStyle(false, false, false, false);
        const int games = Games(first);
        const QString count =
            games == 0 ? w.Text(scoredNoneText + 2 * (first - 1)) : QString::number(games);
        const int countX = x + CanvasTextWidth(canvas, caption) + w.SpaceWidth;
        CanvasTextOut(canvas, countX, y, count);
        w.ExtendContent(countX + CanvasTextWidth(canvas, count), y + w.LineHeight());
        y += 2 * w.LineHeight();
        if (games != 0)
            PaintTeamBars(w, canvas, Results(first), false, y);
    }
    w.UseBodyFont(canvas);
    w.ExtendContent(0, y);
}

void TTeamFirstGoalPage::WriteHTML() {
    TStatistiquesEquipe& w = Window();
    AddHTMLClasses({"clsScoredNumber", "clsScoredNone", "clsScoredCaption", "clsConceivedNumber",
                    "clsConceivedNone", "clsConceivedCaption", "clsGamesMin", "clsGamesMax",
                    "clsGames", "clsFixture"});
    for (int first = 1; first <= 2; ++first) {
        // base 0 picks the Scored classes and 3 the Conceived ones: base + 2 for the caption, base
        // for a number, base + 1 for the none text.
        const std::size_t base = first == 1 ? 0 : 3;
        const int games = Games(first);
        const std::string count = games > 0
                                      ? std::to_string(games)
                                      : w.EncodeHTML(w.Text(scoredNoneText + 2 * (first - 1)));
        w.WriteOutput(w.TableTag() + "<tr><td " + w.HTMLClass(base + 2) + ">" +
                      w.EncodeHTML(w.Text(scoredCaptionText + 2 * (first - 1))) + "</td><td " +
                      w.HTMLClass(games > 0 ? base : base + 1) + ">&nbsp;" + count +
                      "</td></tr></table>");
        if (games > 0) {
            const auto bars = Results(first);
            // The lowest and highest counts go to TeamBarsHTML; with ties minmax_element yields
            // the first smallest and the last largest.
            const auto [low, high] =
                std::minmax_element(bars.begin(), bars.end(),
                                    [](const auto& a, const auto& b) { return a.count < b.count; });
            w.WriteOutput(w.ParagraphBreak() + w.TableTag() +
                          TeamBarsHTML(w, bars, 9, 6, low->count, high->count) + "</table>" +
                          w.ParagraphBreak());
        }
        // An extra break separates the two blocks; none follows the second.
        if (first == 1)
            w.WriteOutput(w.ParagraphBreak());
    }
}
