/*
 * Builds the scorers page of the team window from the team statistics. Rows turns a venue's goal
 * or penalty ranking into display rows, each with a count, a share of the team total and the
 * matchdays scored on. Paint, PaintScorers, PaintPenalties and WriteHTML lay those same rows out,
 * on the canvas or as HTML tables. The penalty section is added only when the venue has penalty
 * goals.
 */
#include "TeamScorersPage.h"

#include "binding/Language.h"
#include "StatistiquesEquipe.h"
#include "windows/framework/CanvasText.h"

#include <algorithm>

namespace {
// Text number passed to the window's Text for the heading of the penalty section.
constexpr int penaltiesText = 31900;
} // namespace

std::vector<TTeamScorersPage::Row> TTeamScorersPage::Rows(bool penalties) const {
    const TTeamStatistics& s = Stats();
    const auto v = std::size_t(Venue() - 1);
    // The denominator of every row's share, taken from the same venue as the ranking.
    const int teamTotal = penalties ? s.PenaltyGoals[v] : s.TeamGoalsFor[v];
    std::vector<Row> rows;
    std::vector<int> counts;
    // The loop walks the ranking order, so the rows come out most goals first, as the header
    // states.
    for (int player : penalties ? s.PenaltyOrder[v] : s.GoalOrder[v]) {
        const auto p = std::size_t(player - 1);
        const int total = penalties ? s.PlayerPenaltyTotals[v][p] : s.PlayerGoalTotals[v][p];
        // Stops at the first scorer with no goal. This relies on the ranking putting every zero
        // total after the scorers.
        if (total == 0)
            break;
        Row row;
        row.name = Window().PlayerName(player);
        row.goals = total;
        // A team total of 0 beside a scorer (goals of games the table does
        // not count) has no share to show.
        if (teamTotal > 0)
            row.share = Window().Language().FormatRealTrimmed(6, 2, total * 100.0 / teamTotal);
        for (int d = 1; d <= s.L; ++d) {
            const auto i = std::size_t(d - 1);
            const int goals =
                penalties ? s.PlayerPenaltyGoals[v][p][i] : int(s.PlayerGoals[v][p][i].size());
            if (goals > 0)
                row.days.push_back({d, goals});
        }
        rows.push_back(row);
        counts.push_back(total);
    }
    // The shown flags come from CountShown over the totals, which are in the same order as the
    // rows.
    const std::vector<bool> shown = CountShown(counts);
    for (std::size_t r = 0; r < rows.size(); ++r)
        rows[r].shown = shown[r];
    return rows;
}

QString TTeamScorersPage::DayText(const Day& day) const {
    const QString ordinal = Window().Ordinal(day.matchday);
    // One goal gives the bare ordinal. Three goals on matchday 5 give the ordinal of 5 followed by
    // " (3)".
    return day.goals > 1 ? QStringLiteral("%1 (%2)").arg(ordinal).arg(day.goals) : ordinal;
}

QString TTeamScorersPage::DayList(const Row& row) const {
    QStringList days;
    for (const Day& day : row.days)
        days << DayText(day);
    return QLatin1Char('(') + days.join(QStringLiteral(", ")) + QLatin1Char(')');
}

int TTeamScorersPage::BallSize() const {
    // Two thirds of the line height, for example 18 gives 12.
    return Window().LineHeight() * 2 / 3;
}

// The row's balls, right-aligned in an area of the given number of balls.
void TTeamScorersPage::PaintBalls(TCanvas& canvas, int x, int y, int goals, int area) const {
    const QImage& ball = Window().Ball();
    // Without a ball image nothing is drawn, and TouchCanvas is not called either.
    if (ball.isNull())
        return;
    const int b = BallSize();
    const int top = y + (Window().LineHeight() - b) / 2;
    for (int g = 1; g <= goals; ++g) {
        // Ball g goes (area - g) slots from the left, each slot b + 2 wide. With area 4 and 2
        // goals the balls fill slots 3 and 2, so the balls sit at the right of the area.
        const int left = x + Window().SpaceWidth + (area - g) * (b + 2);
        canvas.StretchDraw(QRect(left, top, b, b), ball);
    }
    Window().TouchCanvas(canvas);
}

void TTeamScorersPage::Paint(TCanvas& canvas, int& x, int& y) {
    TStatistiquesEquipe& w = Window();
    PaintScorers(canvas, y, Rows(false));
    if (Stats().PenaltyGoals[std::size_t(Venue() - 1)] != 0)
        PaintPenalties(canvas, y, Rows(true));
    // Returns x to the margin for whatever the caller paints next.
    x = w.Margin();
    w.ExtendContent(x, y);
}

void TTeamScorersPage::PaintScorers(TCanvas& canvas, int& y, const std::vector<Row>& rows) {
    TStatistiquesEquipe& w = Window();
    if (rows.empty()) {
        // An empty ranking still takes one line of height.
        y += w.LineHeight();
        return;
    }
    const int h = w.LineHeight();
    const int sw = w.SpaceWidth;
    // The first row has the most goals, so its count gives the widest number and the size of the
    // ball area.
    const int most = rows[0].goals;
    const int b = BallSize();
    const auto rowY = [&](std::size_t r) { return y + int(r) * h; };
    canvas.SetFontStyle(true, false, false, false);
    // The right edge of the right-aligned count column, measured in the bold style the counts use.
    const int c = w.Margin() + CanvasTextWidth(canvas, QString::number(most));
    int right = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        int x = c;
        // The style is set again for each row because the name of the previous row switched it to
        // normal.
        canvas.SetFontStyle(true, false, false, false);
        canvas.SetTextAlignment(TCanvas::AlignRight | TCanvas::AlignTop);
        if (rows[r].shown)
            CanvasTextOut(canvas, x, rowY(r), QString::number(rows[r].goals));
        canvas.SetTextAlignment(TCanvas::AlignLeft | TCanvas::AlignTop);
        canvas.SetFontStyle(false, false, false, false);
        if (w.ViewBall) {
            PaintBalls(canvas, x, rowY(r), rows[r].goals, most);
            // The space for most balls is kept on every row, so the names line up whatever the
            // row's goal count.
            x += most * (b + 2) + sw;
        }
        x += sw;
        CanvasTextOut(canvas, x, rowY(r), rows[r].name);
        right = std::max(right, x + CanvasTextWidth(canvas, rows[r].name));
    }
    // The share column starts one space past the widest name. Rows with an empty share leave their
    // cell blank.
    int x = sw + right;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (rows[r].share.isEmpty())
            continue;
        const QString share = QLatin1Char('(') + rows[r].share + QStringLiteral("%) ");
        CanvasTextOut(canvas, x, rowY(r), share);
        right = std::max(right, x + CanvasTextWidth(canvas, share));
    }
    // The day column starts past the widest share, or past the widest name when no row has a
    // share.
    x = sw + right;
    const int last = Stats().L;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        int dayX = x;
        for (std::size_t k = 0; k < rows[r].days.size(); ++k) {
            const QString piece = k == 0 ? QStringLiteral("(") : QStringLiteral(", ");
            CanvasTextOut(canvas, dayX, rowY(r), piece);
            dayX += CanvasTextWidth(canvas, piece);
            // The last played matchday is written in bold, piece by piece, so only that ordinal
            // changes style.
            canvas.SetFontStyle(rows[r].days[k].matchday == last, false, false, false);
            const QString day = DayText(rows[r].days[k]);
            CanvasTextOut(canvas, dayX, rowY(r), day);
            dayX += CanvasTextWidth(canvas, day);
            canvas.SetFontStyle(false, false, false, false);
        }
        CanvasTextOut(canvas, dayX, rowY(r), QStringLiteral(")"));
        right = std::max(right, dayX + CanvasTextWidth(canvas, QStringLiteral(")")));
    }
    // Moves down past the rows plus one blank line.
    y += int(rows.size() + 1) * h;
    w.ExtendContent(right, y);
}

void TTeamScorersPage::PaintPenalties(TCanvas& canvas, int& y, const std::vector<Row>& rows) {
    TStatistiquesEquipe& w = Window();
    const int h = w.LineHeight();
    const int sw = w.SpaceWidth;
    const int margin = w.Margin();
    canvas.SetFontStyle(false, false, true, false);
    CanvasTextOut(canvas, margin, y, w.Text(penaltiesText));
    canvas.SetFontStyle(false, false, false, false);
    // The heading counts toward the content size before the early return, so it is kept even when
    // there are no rows.
    w.ExtendContent(margin + CanvasTextWidth(canvas, w.Text(penaltiesText)), y + h);
    y += h;
    if (rows.empty())
        return;
    const int most = rows[0].goals;
    const auto rowY = [&](std::size_t r) { return y + int(r) * h; };
    canvas.SetFontStyle(true, false, false, false);
    // Unlike the scorers table, the count column here is closed by a second margin rather than by
    // the ball area's start.
    int x = margin + CanvasTextWidth(canvas, QString::number(most)) + margin;
    canvas.SetTextAlignment(TCanvas::AlignRight | TCanvas::AlignTop);
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (rows[r].shown)
            CanvasTextOut(canvas, x, rowY(r), QString::number(rows[r].goals));
    canvas.SetTextAlignment(TCanvas::AlignLeft | TCanvas::AlignTop);
    canvas.SetFontStyle(false, false, false, false);
    if (w.ViewBall)
        for (std::size_t r = 0; r < rows.size(); ++r)
            PaintBalls(canvas, x, rowY(r), rows[r].goals, most);
    // Skips the ball area only when balls are shown, keeping the names clear of it.
    x += sw + (w.ViewBall ? most * (BallSize() + 2) + sw : 0);
    // Writes one column of text and then moves x one space past the column's widest entry.
    const auto column = [&](auto text) {
        int width = 0;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            CanvasTextOut(canvas, x, rowY(r), text(rows[r]));
            w.UpdateMaxWidth(canvas, width, text(rows[r]));
        }
        x += sw + width;
    };
    column([](const Row& row) { return row.name; });
    column([](const Row& row) {
        return row.share.isEmpty() ? QString()
                                   : QLatin1Char('(') + row.share + QStringLiteral("%)");
    });
    // The penalty days are written as one plain string, without the bold last matchday of the
    // scorers table.
    int width = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        CanvasTextOut(canvas, x, rowY(r), DayList(rows[r]));
        w.UpdateMaxWidth(canvas, width, DayList(rows[r]));
    }
    y += int(rows.size() + 1) * h;
    w.ExtendContent(x + width, y);
}

void TTeamScorersPage::WriteHTML() {
    TStatistiquesEquipe& w = Window();
    // HTMLClass(n) below uses these names in list order: 0 to 3 for scorers, 4 for the penalty
    // heading and 5 to 8 for penalty rows.
    AddHTMLClasses({"clsGoalsNumber", "clsGoalsPlayerName", "clsGoalsPercentage", "clsGoalsDays",
                    "clsPenaltiesTitle", "clsPenaltiesNumber", "clsPenaltiesPlayerName",
                    "clsPenaltiesPercentage", "clsPenaltiesDays"});
    const auto share = [&](const Row& row) {
        return row.share.isEmpty() ? std::string() : "(" + w.EncodeHTML(row.share) + "%)";
    };
    const auto days = [&](const Row& row) {
        const QString list = DayList(row);
        // Strips the outer parentheses of DayList, because each row writes its own around the
        // encoded text.
        return w.EncodeHTML(list.mid(1, list.size() - 2));
    };
    w.WriteOutput(w.TableTag());
    for (const Row& row : Rows(false))
        w.WriteOutput("<tr><td " + w.HTMLClass(0) + ">&nbsp;" +
                      (row.shown ? std::to_string(row.goals) : std::string()) + "&nbsp;</td><td " +
                      w.HTMLClass(1) + ">&nbsp;" + w.EncodeHTML(row.name) + "&nbsp;</td><td " +
                      w.HTMLClass(2) + ">&nbsp;" + share(row) + "&nbsp;</td><td " + w.HTMLClass(3) +
                      ">&nbsp;(" + days(row) + ")&nbsp;</td></tr>");
    w.WriteOutput("</table>");
    // Matches Paint: no penalty section without penalty goals.
    if (Stats().PenaltyGoals[std::size_t(Venue() - 1)] == 0)
        return;
    w.WriteOutput("<br /><p />" + w.TableTag() + "<tr><td " + w.HTMLClass(4) + ">" +
                  w.EncodeHTML(w.Text(penaltiesText)) + "</td></tr></table>" + w.TableTag());
    for (const Row& row : Rows(true))
        w.WriteOutput("<tr><td " + w.HTMLClass(5) + ">&nbsp;" + std::to_string(row.goals) +
                      "&nbsp;</td><td " + w.HTMLClass(6) + ">&nbsp;" + w.EncodeHTML(row.name) +
                      "</td><td " + w.HTMLClass(7) + ">&nbsp;" + share(row) + "&nbsp;</td><td " +
                      w.HTMLClass(8) + ">&nbsp;(" + days(row) + ")&nbsp;</td></tr>");
    w.WriteOutput("</table>");
}
