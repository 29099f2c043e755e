/*
 * Draws the yellow and red card counts of each played matchday as two lines on shared matchday
 * axes, each line ending in its card picture, and writes the same counts as an HTML table. Paint
 * and WriteHTML both read the counts through CardsOfKind, which uses column 0 for yellow and
 * column 1 for red. Paint sets the axes' top before drawing, so both lines use one scale.
 * WriteHTML registers its ten classes first, and every index later passed to cls is the position
 * of a name in that list.
 */
#include "CardsPerDayPage.h"

#include "binding/PrmSoftwareBase.h"
#include "MatchdayAxes.h"
#include "StatistiquesChampionnat.h"
#include "ValueExtremes.h"
#include "windows/framework/CanvasText.h"

#include <algorithm>
#include <cmath>

namespace {
// Gives one count per played matchday 1..L, in matchday order; kind 0 is yellow and kind 1 is red.
// It returns an empty vector when L is 0.
std::vector<int> CardsOfKind(const TChampionshipStatistics& s, int kind) {
    std::vector<int> cards;
    for (int d = 1; d <= s.L; ++d)
        cards.push_back(s.CardsPerDay[std::size_t(d - 1)][std::size_t(kind)]);
    return cards;
}
} // namespace

void TCardsPerDayPage::Paint(TCanvas& canvas, int& x, int& y) {
    TStatistiquesChampionnat& w = Window();
    const TChampionshipStatistics& s = Stats();
    const int days = s.L;
    // With no played matchday both vectors would be empty and max_element would dereference end,
    // so nothing is drawn and x and y stay as they were.
    if (days < 1)
        return;
    TMatchdayAxes axes(w, canvas, days);
    const int space = axes.spaceWidth;
    const int lh = axes.lineHeight;
    const int u = axes.unit;
    const std::vector<int> yellow = CardsOfKind(s, 0);
    const std::vector<int> red = CardsOfKind(s, 1);
    axes.axisColumns = days - 1;
    // The top comes from the larger maximum of the two kinds, so both lines share one scale; for
    // example, a yellow maximum of 23 and a red maximum of 4 give a top rounded from 23.
    axes.RoundTop(std::max(*std::max_element(yellow.begin(), yellow.end()),
                           *std::max_element(red.begin(), red.end())));
    axes.labelShift = space / 2;
    axes.dayLabelGap = lh / 2 + 1;
    axes.dayTickHalf = lh / 2;
    axes.Draw(canvas, x, y);

    // Each line ends with its card, 3u square, centred on the last value.
    const int pictureLeft = axes.X(days) + space;
    int pictureRight = pictureLeft;
    for (const bool isRed : {false, true}) {
        const std::vector<int>& cards = isRed ? red : yellow;
        axes.DrawLine(canvas, w, isRed ? 2 : 1, cards);
        const QImage& picture = w.CardPicture(isRed);
        if (picture.isNull())
            continue;
        // The card is 3u high and its top sits 1.5u above the last value, so its centre lands on
        // that value; for example, base 400, u 4 and a last count of 10 give top lround(400 - 46)
        // = 354, spanning 354..366 with centre 360 = 400 - 10·4.
        const int top = int(std::lround(axes.base - (cards.back() + 1.5) * u));
        canvas.StretchDraw(QRect(pictureLeft, top, 3 * u, 3 * u), picture);
        // If both pictures are null, pictureRight stays at pictureLeft, so the content then ends
        // one space right of the last matchday.
        pictureRight = pictureLeft + 3 * u;
    }
    y += lh;
    w.UseBodyFont(canvas);
    y += w.LineHeight();
    w.ExtendContent(pictureRight, y);
}

void TCardsPerDayPage::WriteHTML() {
    TStatistiquesChampionnat& w = Window();
    const TChampionshipStatistics& s = Stats();
    for (const char* name :
         {"clsPageMain", "clsTableCardYellowTitle", "clsTableCardRedTitle", "clsTableCardYellowMax",
          "clsTableCardYellowMin", "clsTableCardYellow", "clsTableCardRedMax", "clsTableCardRedMin",
          "clsTableCardRed", "clsTableDay"})
        w.AddHTMLClass(name);
    const auto cls = [&](std::size_t i) { return w.HTMLClass(i); };
    w.WriteOutput(w.TableTag());
    // The header row has class-0 spacer cells before the yellow title cell and before the red
    // title cell; all four cells hold only a non-breaking space.
    w.WriteOutput("<tr><td " + cls(0) + ">&nbsp;</td><td " + cls(1) + ">&nbsp;</td><td " + cls(0) +
                  ">&nbsp;</td><td " + cls(2) + ">&nbsp;</td></tr>");
    const std::array<std::vector<int>, 2> cards{CardsOfKind(s, 0), CardsOfKind(s, 1)};
    // Each kind's extremes are taken over the whole season, so within each column the days with
    // the largest and smallest counts get their own classes.
    const std::array<TValueExtremes, 2> extremes{TValueExtremes(cards[0]),
                                                 TValueExtremes(cards[1])};
    // The classes of a count: yellow 3..5, red 6..8 (largest, smallest, other).
    const auto valueClass = [&](std::size_t k, int value) {
        return cls(extremes[k].ClassOf(value, 3 + 3 * k));
    };
    for (int d = 1; d <= s.L; ++d) {
        const auto i = std::size_t(d - 1);
        // Each row holds the matchday text, the yellow count, a class-0 spacer cell and the red
        // count, matching the header's four columns.
        w.WriteOutput("<tr><td " + cls(9) + ">&nbsp;" + w.EncodeHTML(w.DayText(d)) +
                      "&nbsp;</td><td " + valueClass(0, cards[0][i]) + ">&nbsp;" +
                      std::to_string(cards[0][i]) + "&nbsp;</td><td " + cls(0) +
                      ">&nbsp;</td><td " + valueClass(1, cards[1][i]) + ">&nbsp;" +
                      std::to_string(cards[1][i]) + "&nbsp;</td></tr>");
    }
    w.WriteOutput("</table>");
}
