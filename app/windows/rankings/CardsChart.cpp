/*
 * Draws the cards-per-matchday chart on a canvas and writes the same grid as an HTML table. Teams
 * gives the row order from the window's TeamOrder. Value and OfVenue read the TCardsPerTeamRanking
 * for this chart's colour and venue, and Total adds up a row. Paint moves x and y forward as it
 * draws the blazons, the names, the matchday header, the cells, the grid lines and the totals, and
 * then reports the extent to the window.
 */
#include "CardsChart.h"

#include "binding/PrmSoftwareBase.h"
#include "CardsPerTeamRanking.h"
#include "windows/framework/CanvasText.h"
#include "windows/framework/ColorRef.h"
#include "windows/framework/FenetreMDI.h"

#include <algorithm>

using platform::TCanvas;

namespace {
constexpr int greyGroup = 6;
const QColor yellowCard(255, 255, 0);
const QColor redCard(255, 0, 0);
} // namespace

std::vector<int> TCardsChart::Teams() const {
    std::vector<int> teams;
    // TeamOrder is read from position 1. Positions past TeamCount or past the vector's end are
    // skipped, and team numbers outside 1..TeamCount are dropped.
    for (int position = 1;
         position <= window_.TeamCount && position < int(window_.TeamOrder.size()); ++position)
        if (const int team = window_.TeamOrder[std::size_t(position)];
            team >= 1 && team <= window_.TeamCount)
            teams.push_back(team);
    return teams;
}

bool TCardsChart::OfVenue(int team, int matchday) const {
    const int home = ranking_.HomeGame(team, matchday);
    // Venue 1 takes every cell, venue 2 only home games and venue 3 only away games. A day with no
    // game (home == -1) belongs only to venue 1.
    return venue_ == 1 || (venue_ == 2 && home == 1) || (venue_ == 3 && home == 0);
}

int TCardsChart::Value(int team, int matchday) const {
    return ranking_.DayCards(venue_, colour_, team, matchday);
}

int TCardsChart::Total(int team) const {
    int total = 0;
    for (int d = 1; d <= ranking_.Matchdays(); ++d)
        total += std::max(0, Value(team, d));
    return total;
}

void TCardsChart::Paint(TCanvas& canvas, int& x, int& y) {
    TFenetreMDI& w = window_;
    const int days = ranking_.Matchdays();
    const std::vector<int> teams = Teams();
    const int H = w.BoldLineHeight;
    const int h = w.LineHeight();
    const int s = CanvasTextWidth(canvas, QStringLiteral(" "));
    const QColor card = colour_ == TCardsPerTeamRanking::Red ? redCard : yellowCard;
    // The not-played grey comes from the window settings, group 6, entry 1.
    const QColor grey = ColorRefToQColor(w.Settings().GetColor(greyGroup, 1));
    // A -1 never raises largest, and it stays 0 when no team has a card.
    int largest = 0;
    for (const int team : teams)
        for (int d = 1; d <= days; ++d)
            largest = std::max(largest, Value(team, d));
    // Wide enough for the largest count and two spaces, and for the last
    // matchday's number and a space, so that the header numbers never touch.
    const int cell =
        std::max(CanvasTextWidth(canvas, QString::number(largest) + QStringLiteral("  ")),
                 CanvasTextWidth(canvas, QString::number(days) + QStringLiteral(" ")));
    x = w.Margin();
    for (std::size_t i = 0; i < teams.size(); ++i) {
        QImage blazon;
        // Row i + 1 is used because the header takes the first line. Each blazon is a square of
        // the line height minus 2.
        if (w.TeamBlazonBitmap(teams[i], Qt::white, blazon, h - 2, h - 2))
            canvas.Draw(x, y + int(i + 1) * H, blazon);
    }
    w.TouchCanvas(canvas);
    // The names move right past the blazon column only when the window shows blazons.
    if (w.HasBlazons(false))
        x += h + s - 2;
    const QFont plain = canvas.Font();
    canvas.SetTextAlignment(TCanvas::AlignLeft);
    int nameWidth = 0;
    for (std::size_t i = 0; i < teams.size(); ++i) {
        QFont bold = plain;
        bold.setBold(true);
        // Each name is bold, and the favourite team's name is also underlined.
        bold.setUnderline(teams[i] == w.FavoriteTeam);
        canvas.SetFont(bold);
        CanvasTextOut(canvas, x, y + int(i + 1) * H, w.TeamName(teams[i]));
        w.UpdateMaxWidth(canvas, nameWidth, w.TeamName(teams[i]));
    }
    canvas.SetFont(plain);
    // nameWidth is now the widest team name, found through UpdateMaxWidth.
    x += nameWidth + 2 * s;
    for (int d = 1; d <= days; ++d) {
        const QString number = QString::number(d);
        // Centres each number in its cell; with a cell 30 wide and a number 10 wide, the number
        // starts 10 in.
        CanvasTextOut(canvas, x + (d - 1) * cell + (cell - CanvasTextWidth(canvas, number)) / 2, y,
                      number);
    }
    // y is now the top of the first team row.
    y += H;
    for (std::size_t i = 0; i < teams.size(); ++i) {
        const int top = y + int(i) * H;
        for (int d = 1; d <= days; ++d) {
            const int left = x + (d - 1) * cell;
            const int v = Value(teams[i], d);
            const QColor fill = v == -1 ? grey : v > 0 ? card : QColor(Qt::white);
            // A cell of the other venue gets only two black diagonals, with no fill and no number.
            if (!OfVenue(teams[i], d)) {
                canvas.SetPen(Qt::black);
                canvas.MoveTo(left, top);
                canvas.LineTo(left + cell, top + H);
                canvas.MoveTo(left + cell, top);
                canvas.LineTo(left, top + H);
                continue;
            }
            canvas.SetPen(fill);
            canvas.SetBrush(fill);
            canvas.Rectangle(left, top, left + cell, top + H);
            // A count is written only from 2 upward; a single card shows by its colour alone.
            if (v >= 2)
                CanvasTextOut(canvas, left + s, top, QString::number(v));
        }
    }
    canvas.SetPen(Qt::black);
    // There are teams.size() + 1 horizontal lines and days + 1 vertical lines.
    for (std::size_t i = 0; i <= teams.size(); ++i) {
        canvas.MoveTo(x, y + int(i) * H);
        canvas.LineTo(x + days * cell, y + int(i) * H);
    }
    for (int d = 1; d <= days + 1; ++d) {
        canvas.MoveTo(x + (d - 1) * cell, y);
        canvas.LineTo(x + (d - 1) * cell, y + int(teams.size()) * H);
    }
    canvas.SetBrush(Qt::white);
    x += 2 * s + days * cell;
    int totalWidth = 0;
    for (const int team : teams)
        w.UpdateMaxWidth(canvas, totalWidth, QString::number(Total(team)));
    // x is now the right edge for the right-aligned totals, after the widest total.
    x += totalWidth;
    canvas.SetTextAlignment(TCanvas::AlignRight);
    for (std::size_t i = 0; i < teams.size(); ++i)
        CanvasTextOut(canvas, x, y + int(i) * H, QString::number(Total(teams[i])));
    canvas.SetTextAlignment(TCanvas::AlignLeft);
    // y moves past every team row plus one line.
    y += int(teams.size() + 1) * H;
    w.ExtendContent(x, y);
}

void TCardsChart::WriteHTML() {
    TFenetreMDI& w = window_;
    // The rows below pick classes by number through HTMLClass, so this list's order must stay in
    // step with those numbers.
    for (const char* name : {"clsRank", "clsTeam", "clsTeamLoved", "clsCards", "clsEvicted",
                             "clsFairPlay", "clsTableNotPlayed", "clsTableNone", "clsTableOneCard",
                             "clsTableMoreCards", "clsTableDay", "clsTableTotal"})
        w.AddHTMLClass(name);
    const int days = ranking_.Matchdays();
    w.WriteOutput("<center>" + w.TableTag() + "\n");
    std::string header = "<tr><td>&nbsp;</td>";
    for (int d = 1; d <= days; ++d)
        header += "<td " + w.HTMLClass(10) + ">&nbsp;" + std::to_string(d) + "&nbsp;</td>";
    w.WriteOutput(header + "<td>&nbsp;</td></tr>\n");
    for (const int team : Teams()) {
        std::string row = "<tr><td " + w.HTMLClass(team == w.FavoriteTeam ? 2 : 1) + ">&nbsp;" +
                          w.EncodeHTML(w.TeamName(team)) + "&nbsp;";
        for (int d = 1; d <= days; ++d) {
            const int v = Value(team, d);
            // A cell of the other venue gets class 3, not played 6, no card 7, one card 8 and more
            // 9. Only class 9 prints its count, such as 3.
            const std::size_t cellClass = !OfVenue(team, d) ? 3
                                          : v == -1         ? 6
                                          : v == 0          ? 7
                                          : v == 1          ? 8
                                                            : 9;
            // Each cell closes the previous cell, which starts as the name cell; the row text then
            // closes the last one.
            row += "</td><td " + w.HTMLClass(cellClass) + ">&nbsp;" +
                   (cellClass == 9 ? std::to_string(v) : std::string());
        }
        w.WriteOutput(row + "&nbsp;</td><td " + w.HTMLClass(11) + ">&nbsp;" +
                      std::to_string(Total(team)) + "&nbsp;</tr>\n");
    }
    w.WriteOutput("</table></center>");
}
