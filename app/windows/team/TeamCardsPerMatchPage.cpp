/*
 * Lays out the cards-per-match page for the window's venue from the team statistics, painted or as
 * HTML. Matchdays keeps the matchdays that InVenue accepts, in order, and Most, the chart and the
 * HTML game table all walk that list; Games counts the venue's games for Average. Paint writes the
 * yellow and red totals with their averages, then passes y on to PaintChart only when some game
 * has a card. PaintChart draws the axes, two curves, the turned opponent names and the keys, each
 * step moving y down and widening the page through ExtendContent. WriteHTML writes the totals and,
 * when both kinds have a card somewhere, a row per game.
 */
#include "TeamCardsPerMatchPage.h"

#include "binding/Language.h"
#include "binding/PrmSoftwareBase.h"
#include "shell/TextFormat.h"
#include "StatistiquesEquipe.h"
#include "TeamChart.h"
#include "windows/framework/CanvasText.h"
#include "windows/framework/ColorRef.h"

#include <algorithm>

namespace {
constexpr int matchdayText = 30300;
constexpr int homeMatchText = 31700;
constexpr int yellowText = 31702;
constexpr int yellowCardsText = 31704;
constexpr int noneText = 31706;
constexpr int averageText = 31707;
// Indices into the settings' colour tables (curves, grey), chart numbers and options that
// PaintChart reads.
constexpr int curveColours = 3;
constexpr int greyColours = 6;
constexpr int xIncrement = 1;
constexpr int horizontalGrid = 6;
constexpr int verticalGrid = 7;
} // namespace

// Venue 1 counts every matchday, 2 the home games and any other venue the rest: with L 20 and 11
// home games, venue 3 gives 9.
int TTeamCardsPerMatchPage::Games() const {
    const TTeamStatistics& s = Stats();
    const int venue = Venue();
    return venue == 1 ? s.L : venue == 2 ? s.HomeGameCount : s.L - s.HomeGameCount;
}

// Ascending order matters: PaintChart puts the k-th entry at column k, and days[0] starts each
// curve.
std::vector<int> TTeamCardsPerMatchPage::Matchdays() const {
    std::vector<int> days;
    for (int d = 1; d <= Stats().L; ++d)
        if (InVenue(d))
            days.push_back(d);
    return days;
}

// Starts from 0, so a venue without games or without a card of this kind gives 0; Paint skips the
// chart when both kinds give 0, and WriteHTML skips the game table when either does.
int TTeamCardsPerMatchPage::Most(int kind) const {
    int most = 0;
    for (int d : Matchdays())
        most = std::max(most, Stats().DayCards[std::size_t(d - 1)][std::size_t(kind)]);
    return most;
}

// Dividing by Games() covers every game of the venue, not only those with a card: 7 yellows over 4
// games give 7 / 4 = 1.75, passed through FormatRealTrimmed into the average text. The early
// return keeps a zero game count out of the division and leaves the average blank for a zero
// total.
QString TTeamCardsPerMatchPage::Average(int total) const {
    const int games = Games();
    if (total == 0 || games <= 0)
        return {};
    return formatWideText(Window().Text(averageText),
                          {Window().Language().FormatRealTrimmed(5, 2, double(total) / games)});
}

void TTeamCardsPerMatchPage::Paint(TCanvas& canvas, int& x, int& y) {
    TStatistiquesEquipe& w = Window();
    const int h = w.LineHeight();
    const int s = w.SpaceWidth;
    // Index 0 of the venue's pair is yellow and 1 red, matching the two text ids from
    // yellowCardsText.
    const auto& totals = Stats().CardTotals[std::size_t(Venue() - 1)];
    x = w.Margin();
    canvas.SetBrush(Qt::white);
    // c ends as the width of the wider label; the value column starts there.
    int c = 0;
    for (int kind = 0; kind < 2; ++kind) {
        CanvasTextOut(canvas, x, y + kind * h, w.Text(yellowCardsText + kind));
        w.UpdateMaxWidth(canvas, c, w.Text(yellowCardsText + kind));
    }
    // A zero total shows the none text instead of 0.
    const auto value = [&](int kind) {
        return totals[std::size_t(kind)] == 0 ? w.Text(noneText)
                                              : QString::number(totals[std::size_t(kind)]);
    };
    const int valueWidth =
        std::max(CanvasTextWidth(canvas, value(0)), CanvasTextWidth(canvas, value(1)));
    // Values are right-aligned on a common edge only when both totals are numbers; if either is
    // the none text, both start left-aligned at the column's start.
    const bool both = totals[0] != 0 && totals[1] != 0;
    canvas.SetTextAlignment((both ? TCanvas::AlignRight : TCanvas::AlignLeft) | TCanvas::AlignTop);
    for (int kind = 0; kind < 2; ++kind)
        CanvasTextOut(canvas, both ? x + c + valueWidth : x + c, y + kind * h, value(kind));
    canvas.SetTextAlignment(TCanvas::AlignLeft | TCanvas::AlignTop);
    // From here x is the end of the value column, and each average starts one space past it.
    c += valueWidth;
    x += c;
    int right = x;
    for (int kind = 0; kind < 2; ++kind) {
        const QString average = Average(totals[std::size_t(kind)]);
        if (average.isEmpty())
            continue;
        CanvasTextOut(canvas, x + s, y + kind * h, average);
        right = std::max(right, x + s + CanvasTextWidth(canvas, average));
    }
    w.ExtendContent(right, y + 2 * h);
    x = w.Margin();
    // Two rows of totals and one blank row.
    y += 3 * h;
    // With no card in any game of the venue n would be 0 and the chart would have no height, so it
    // is left out.
    if (Most(0) > 0 || Most(1) > 0)
        PaintChart(canvas, y);
    w.ExtendContent(x, y);
}

void TTeamCardsPerMatchPage::PaintChart(TCanvas& canvas, int& y) {
    TStatistiquesEquipe& w = Window();
    const TTeamStatistics& st = Stats();
    const TPrmSoftwareBase& settings = w.Settings();
    const std::vector<int> days = Matchdays();
    const int games = int(days.size());
    // n is the top of the vertical scale; each card step is e pixels, one more than a legend line.
    const int n = std::max(Most(0), Most(1));
    w.UseLegendFont(canvas);
    const int h = w.LineHeight();
    const int s = w.SpaceWidth;
    const int e = h + 1;
    // g is the gap between neighbouring games: with a space of 5, g is 21 and ten games span 9 ×
    // 21 = 189 pixels.
    const int g = 4 * s + 1;
    const bool horizontalLines = settings.GetOption(horizontalGrid);
    const bool verticalLines = settings.GetOption(verticalGrid);
    // The value labels are right-aligned at x, so x first clears the widest of them, the label of
    // n.
    int x = w.Margin() + CanvasTextWidth(canvas, QString::number(n));
    canvas.SetTextAlignment(TCanvas::AlignRight | TCanvas::AlignBottom);
    // Rows run from n at the top down to 1 at u = e × (n − k); bottom-aligning half a text height
    // below the row centres each label on it. Without the horizontal grid a short tick stands in
    // for each row's line.
    for (int k = n; k >= 1; --k) {
        const int u = e * (n - k);
        if (!horizontalLines) {
            canvas.MoveTo(x + s / 2, y + u);
            canvas.LineTo(x + 3 * (s / 2), y + u);
        }
        const QString label = QString::number(k);
        CanvasTextOut(canvas, x, y + u + CanvasTextHeight(canvas, label) / 2, label);
    }
    x += s;
    // The first game sits on the vertical axis, so the width takes games − 1 steps; a single game
    // gives width 0.
    const int width = g * std::max(0, games - 1);
    canvas.MoveTo(x, y);
    canvas.LineTo(x, y + e * n);
    canvas.LineTo(x + width, y + e * n);
    // From here y is the baseline, and a count c is drawn at y − e × c.
    y += e * n;
    // Only every xi-th game is numbered; the floor of 1 keeps the modulo defined. With xi 5 and 12
    // games, 5 and 10 are numbered.
    const int xi = std::max(1, settings.GetChartNumber(xIncrement));
    // With the vertical grid each numbered game gets a dotted line from the top of the scale to
    // the baseline; without it a solid tick reaches half a row either side of the baseline. Game 1
    // gets no line because it lies on the axis.
    canvas.SetPen(Qt::black, 1, verticalLines ? TCanvas::PenStyle::Dot : TCanvas::PenStyle::Solid);
    canvas.SetTextAlignment(TCanvas::AlignCenter | TCanvas::AlignTop);
    int right = x + width;
    for (int k = 1; k <= games; ++k) {
        if (k % xi != 0)
            continue;
        const int kx = x + g * (k - 1);
        const QString number = QString::number(k);
        CanvasTextOut(canvas, kx, y + e / 2, number);
        // Numbers are centred on their game, so half the text width may reach past the baseline's
        // end.
        right = std::max(right, kx + CanvasTextWidth(canvas, number) / 2 + 1);
        if (k == 1)
            continue;
        canvas.MoveTo(kx, verticalLines ? y - e * n : y - e / 2);
        canvas.LineTo(kx, verticalLines ? y : y + e / 2);
    }
    if (horizontalLines) {
        canvas.SetPen(Qt::black, 1, TCanvas::PenStyle::Dot);
        for (int k = 1; k <= n; ++k) {
            canvas.MoveTo(x, y - e * k);
            canvas.LineTo(x + width, y - e * k);
        }
    }
    const QColor grey = ColorRefToQColor(settings.GetColor(greyColours, 1));
    // Kind 0 is the yellow curve and 1 the red one, drawn with curve colours and line styles 1 and
    // 2 of the settings.
    for (int kind = 0; kind < 2; ++kind) {
        const QColor colour = ColorRefToQColor(settings.GetColor(curveColours, kind + 1));
        const auto cards = [&](int d) {
            return st.DayCards[std::size_t(d - 1)][std::size_t(kind)];
        };
        // With no games there is no first point; PaintChart is only called after Most found a
        // card, so the list is then not empty.
        if (days.empty())
            break;
        // The pen is set per segment: the segment ending at game k is grey when that game's second
        // Scores entry is -1, else the curve colour. The first LineTo ends at the start point.
        canvas.MoveTo(x, y - e * cards(days[0]));
        for (int k = 1; k <= games; ++k) {
            const int d = days[std::size_t(k - 1)];
            SetCurvePen(canvas, settings, kind + 1,
                        st.Scores[std::size_t(d - 1)][1] == -1 ? grey : colour);
            canvas.LineTo(x + g * (k - 1), y - e * cards(d));
        }
    }
    canvas.SetPen(Qt::black);
    canvas.SetTextAlignment(TCanvas::AlignLeft | TCanvas::AlignBaseline);
    // One legend line for the game numbers below the baseline, then a body line of space.
    y += h;
    w.UseBodyFont(canvas);
    y += w.LineHeight();
    w.ExtendContent(std::max(right, x + width + s), y);

    // The turned names need room equal to the widest name, measured over every matchday of the
    // season with home games' first font style flag set, so y moves down by that width first.
    if (w.ViewMatches) {
        w.UseLegendFont(canvas);
        int widest = 0;
        for (int d = 1; d <= st.L; ++d) {
            const auto i = std::size_t(d - 1);
            canvas.SetFontStyle(st.HomeFlags[i], false, false, false);
            w.UpdateMaxWidth(canvas, widest, w.TeamName(st.Opponents[i]));
        }
        canvas.SetFontStyle(false, false, false, false);
        y += widest;
        for (int k = 1; k <= games; ++k) {
            const auto i = std::size_t(days[std::size_t(k - 1)] - 1);
            // A home game's name takes the first style flag only on venue 1.
            w.TextOutAngle(canvas, x + g * (k - 1) + h / 2, y, 900, Venue() == 1 && st.HomeFlags[i],
                           false, false, false, w.TeamName(st.Opponents[i]));
        }
        w.UseBodyFont(canvas);
        y += h;
        w.ExtendContent(x, y);
    }
    const int bh = w.LineHeight();
    canvas.SetTextAlignment(TCanvas::AlignLeft | TCanvas::AlignTop);
    // The home and away key appears only on venue 1, when names and captions are shown and a
    // matchday exists; its sample names are the first two opponents, or team 2 as the away name
    // with a single matchday.
    if (w.ViewMatches && w.ViewCaption && Venue() == 1 && st.L > 0) {
        y += bh;
        const QString home = w.TeamName(st.Opponents[0]);
        const QString away = st.L >= 2 ? w.TeamName(st.Opponents[1]) : w.TeamName(2);
        PaintHomeAwayKey(canvas, y, home, away, homeMatchText);
    }
    if (w.ViewCaption) {
        y += bh;
        const int kx = w.Margin();
        const int sw = w.SpaceWidth;
        // One key row per curve: a three-space stroke in the curve's pen, then its label four
        // spaces from the margin.
        for (int kind = 0; kind < 2; ++kind) {
            const int lineY = y + kind * bh + bh / 2;
            SetCurvePen(canvas, settings, kind + 1,
                        ColorRefToQColor(settings.GetColor(curveColours, kind + 1)));
            canvas.MoveTo(kx, lineY);
            canvas.LineTo(kx + 3 * sw, lineY);
            canvas.SetPen(Qt::black);
            const QString text = w.Text(yellowText + kind);
            CanvasTextOut(canvas, kx + 4 * sw, y + kind * bh, text);
            w.ExtendContent(kx + 4 * sw + CanvasTextWidth(canvas, text), y + (kind + 1) * bh);
        }
        y += 2 * bh;
    }
}

void TTeamCardsPerMatchPage::WriteHTML() {
    TStatistiquesEquipe& w = Window();
    const TTeamStatistics& s = Stats();
    // The HTMLClass indexes below count into this list: 8 is the matchday cell, and 13 and 15 mark
    // a game with the most yellow or red cards.
    AddHTMLClasses({"clsCardsNumberCaption", "clsCardsNumberValue", "clsCardsNumberPerMatch",
                    "clsTableTitleDay", "clsTableTitleTeamHome", "clsTableTitleTeamAway",
                    "clsTableTitleCardsYellow", "clsTableTitleCardsRed", "clsDay",
                    "clsTeamHomeSelect", "clsTeamHomeOpponent", "clsTeamAwaySelect",
                    "clsTeamAwayOpponent", "clsCardsYellowMax", "clsCardsYellow", "clsCardsRedMax",
                    "clsCardsRed"});
    const auto& totals = s.CardTotals[std::size_t(Venue() - 1)];
    w.WriteOutput(w.TableTag());
    for (int kind = 0; kind < 2; ++kind) {
        const int total = totals[std::size_t(kind)];
        std::string row = "<tr><td " + w.HTMLClass(0) + ">" +
                          w.EncodeHTML(w.Text(yellowCardsText + kind)) + "</td>";
        // A zero total shows the none text and leaves the average cell empty.
        if (total != 0)
            row += "<td " + w.HTMLClass(1) + ">&nbsp;" + std::to_string(total) + "</td><td " +
                   w.HTMLClass(2) + ">&nbsp;" + w.EncodeHTML(Average(total)) + "</td></tr>";
        else
            row += "<td " + w.HTMLClass(1) + ">&nbsp;" + w.EncodeHTML(w.Text(noneText)) +
                   "</td><td " + w.HTMLClass(2) + ">&nbsp;</td></tr>";
        w.WriteOutput(row);
    }
    w.WriteOutput("</table>");
    const int mostYellow = Most(0);
    const int mostRed = Most(1);
    // The game table is written only when both kinds reach at least one card in some game.
    if (mostYellow == 0 || mostRed == 0)
        return;
    std::string header = "<br /><p />" + w.TableTag() + "<tr>";
    // Header cells 3 to 7 carry only a space, one per column.
    for (std::size_t cls = 3; cls <= 7; ++cls)
        header += "<td " + w.HTMLClass(cls) + ">&nbsp;</td>";
    w.WriteOutput(header + "</tr>");
    const QString team = w.TeamName(s.Team);
    for (int d : Matchdays()) {
        const auto i = std::size_t(d - 1);
        const QString opponent = w.TeamName(s.Opponents[i]);
        const bool home = s.HomeFlags[i];
        const int yellow = s.DayCards[i][0];
        const int red = s.DayCards[i][1];
        // Cells run home team first. For a home game the team takes class 9 on venue 1 and 10
        // otherwise, the opponent 12; for an away game the opponent takes 10 and the team 11 on
        // venue 1, 12 otherwise.
        w.WriteOutput("<tr><td " + w.HTMLClass(8) + ">&nbsp;" +
                      w.EncodeHTML(MatchdayLabel(matchdayText, d)) + "</td><td " +
                      w.HTMLClass(home ? (Venue() == 1 ? 9 : 10) : 10) + ">&nbsp;" +
                      w.EncodeHTML(home ? team : opponent) + "</td><td " +
                      w.HTMLClass(home ? 12 : (Venue() == 1 ? 11 : 12)) + ">&nbsp;- " +
                      w.EncodeHTML(home ? opponent : team) + "</td><td " +
                      w.HTMLClass(yellow == mostYellow ? 13 : 14) + ">&nbsp;" +
                      std::to_string(yellow) + "</td><td " + w.HTMLClass(red == mostRed ? 15 : 16) +
                      ">&nbsp;" + std::to_string(red) + "</td></tr>");
    }
    w.WriteOutput("</table>");
}
