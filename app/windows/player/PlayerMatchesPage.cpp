/*
 * Draws the player's matches page: a header of game counts and minutes per role, then a chart with
 * one column per matchday if he played at all. Each column is a bar from the minute he came on to
 * the minute he went off, against a vertical minute axis. Days without an opponent or beyond the
 * highest minute are cross-hatched instead. Goal pictures and card bars sit at their minute, the
 * minutes played stand rotated above and the opponents below. PaintHeader and PaintChart each move
 * y past what they drew and widen the window's content.
 */
#include "PlayerMatchesPage.h"

#include "binding/Language.h"
#include "binding/PrmSoftwareBase.h"
#include "CanvasMath.h"
#include "shell/TextFormat.h"
#include "StatistiquesJoueur.h"
#include "windows/framework/CanvasText.h"
#include "windows/framework/ColorRef.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>

namespace {
constexpr int gamesText = 6300;
constexpr int starterText = 6209;
constexpr int substituteText = 6210;
constexpr int noneText = 6219;
constexpr int allText = 6301;
constexpr int allMinutesText = 6249;
constexpr int minutesText = 6303;
constexpr int exemptText = 6302;
constexpr int legendFont = 3;
constexpr int gridOption = 6;
constexpr int matchdayStep = 1;
constexpr int curveColours = 3;
constexpr int sentOffPen = 2;
const QColor orange(255, 146, 36);

using Season = TPlayerSeason;
} // namespace

bool TPlayerMatchesPage::PlayedEveryMinute() const {
    const TStatistiquesJoueur& w = Window();
    const Season& season = w.Season();
    const long long total = season.CountPlayedMinutes(1, w.CurrentSlot()).Total();
    // Every minute means the total equals matchdays times game length, so 34 days of 90 minutes
    // give 3060; a player with no minutes never counts.
    return total != 0 && total == (long long)season.LastDay() * season.GetLimits().gameLength;
}

QString TPlayerMatchesPage::MinutesText(long long minutes, bool total) const {
    const TStatistiquesJoueur& w = Window();
    const QString number = w.Language().FormatThousands(minutes);
    // When he played everything, the total row reads the all wording opened by a bracket, and the
    // starter and substitute rows read empty.
    if (PlayedEveryMinute())
        return total ? QStringLiteral("(") + w.Text(allText) +
                           formatWideText(w.Text(allMinutesText), {number})
                     : QString();
    return formatWideText(w.Text(minutesText), {number});
}

void TPlayerMatchesPage::PaintHeader(TCanvas& canvas, int x, int& y) {
    TStatistiquesJoueur& w = Window();
    const auto totals = w.Season().CountPlayedMinutes(1, w.CurrentSlot());
    const int lh = w.LineHeight();
    const int space = CanvasTextWidth(canvas, QStringLiteral(" "));
    const int games = totals.starterGames + totals.substituteGames;
    const int labels[] = {gamesText, starterText, substituteText};
    const int counts[] = {games, totals.starterGames, totals.substituteGames};
    const QString minutes[] = {
        MinutesText(totals.Total(), true),
        totals.starterGames ? MinutesText(totals.starterMinutes, false) : QString(),
        totals.substituteGames ? MinutesText(totals.substituteMinutes, false) : QString()};
    canvas.SetTextAlignment(TCanvas::AlignLeft | TCanvas::AlignTop);
    canvas.SetFontStyle(true, false, false, false);
    int labelWidth = 0;
    for (int n = 0; n < 3; ++n) {
        CanvasTextOut(canvas, x, y + n * lh, w.Text(labels[n]));
        labelWidth = std::max(labelWidth, CanvasTextWidth(canvas, w.Text(labels[n])));
    }
    canvas.SetFontStyle(false, true, false, false);
    const int noneWidth = CanvasTextWidth(canvas, w.Text(noneText));
    canvas.SetFontStyle(false, false, false, false);
    // The count column is as wide as the games total only when both roles have games; otherwise a
    // role row shows the italic none text, which sets the width.
    const int numberWidth = totals.starterGames && totals.substituteGames
                                ? CanvasTextWidth(canvas, QString::number(games))
                                : noneWidth;
    // numbers is the right edge of the right-aligned counts, two spaces past the widest label;
    // minutesRight, the right edge of the minutes, adds two spaces and the width of the total
    // text.
    const int numbers = x + labelWidth + 2 * space + numberWidth;
    const int minutesRight = numbers + 2 * space + CanvasTextWidth(canvas, minutes[0]);
    for (int n = 0; n < 3; ++n) {
        // Row 0 always shows its count, even 0; only the two role rows switch to the italic none
        // text.
        const bool none = n > 0 && counts[n] == 0;
        canvas.SetFontStyle(false, none, false, false);
        canvas.SetTextAlignment(TCanvas::AlignRight | TCanvas::AlignTop);
        CanvasTextOut(canvas, numbers, y + n * lh,
                      none ? w.Text(noneText) : QString::number(counts[n]));
        canvas.SetFontStyle(false, false, false, false);
        CanvasTextOut(canvas, minutesRight, y + n * lh, minutes[n]);
    }
    canvas.SetTextAlignment(TCanvas::AlignLeft | TCanvas::AlignTop);
    w.ExtendContent(std::max(numbers, minutesRight), y + 3 * lh);
    y += 4 * lh;
}

void TPlayerMatchesPage::Paint(TCanvas& canvas, int& x, int& y) {
    PaintHeader(canvas, x, y);
    const TStatistiquesJoueur& w = Window();
    if (w.Season().CountPlayedMinutes(1, w.CurrentSlot()).Total() == 0)
        return;
    // Restores the canvas state on return, since the chart is drawn in the legend font.
    TCanvas::State kept(canvas);
    Window().UseLegendFont(canvas);
    PaintChart(canvas, y);
}

void TPlayerMatchesPage::PaintChart(TCanvas& canvas, int& y) {
    TStatistiquesJoueur& w = Window();
    const Season& season = w.Season();
    const TPrmSoftwareBase& settings = w.Settings();
    const Season::Limits& limits = season.GetLimits();
    const auto& days = w.Shown().days;
    const int last = season.LastDay();
    // At least 5, so the axis has one five-minute step.
    const int length = std::max(5, limits.gameLength);
    const int lh = w.LineHeight();
    const double scale = w.PrintScale();
    const int space = CanvasTextWidth(canvas, QStringLiteral(" "));
    // Pixels per five minutes and per matchday column: one line height plus the print scale, twice
    // the scale for a column.
    const int fiveMinutes = int(scale) + lh;
    const int column = int(2 * scale) + lh;
    const auto height = [fiveMinutes](double minute) {
        // Pixel height of a minute above the base: with fiveMinutes 20, minute 90 gives 90 * 20 /
        // 5 = 360.
        return platform::RoundHalfEven(minute * fiveMinutes / 5.0);
    };
    // The axis labels are right-aligned at the margin plus the width of the game length, the
    // widest label.
    const int labelsRight = w.Margin() + CanvasTextWidth(canvas, QString::number(length));
    const int left = labelsRight + space;
    const int right = left + last * column;
    const auto columnLeft = [&](int d) { return left + (d - 1) * column; };
    const auto appeared = [&](const Season::Day& day) { return day.Appearance(limits); };
    // A rotated text standing on bottom, against the right edge or centred
    // in its column.
    const auto standing = [&](int x, int bottom, const QString& text, bool bold, bool italic,
                              bool strikeOut) {
        canvas.SetTextAlignment(TCanvas::AlignLeft | TCanvas::AlignTop);
        canvas.SetBrush(Qt::white, TCanvas::BrushStyle::Clear);
        w.TextOutAngle(canvas, x, bottom, 900, bold, italic, false, strikeOut, text);
    };

    // The minutes of each game above its column.
    const bool bold = settings.GetFontBold(legendFont);
    const bool italic = settings.GetFontItalic(legendFont);
    int band = 0;
    canvas.SetFontStyle(bold, italic, false, false);
    // band is the width of the widest minutes text; the texts stand rotated, so it is the vertical
    // room reserved above the chart.
    for (int d = 1; d <= last; ++d)
        if (appeared(days[std::size_t(d)]))
            band = std::max(band, CanvasTextWidth(canvas, QString::number(Season::MinutesOnPitch(
                                                              days[std::size_t(d)]))));
    const int textHeight = CanvasTextHeight(canvas, QStringLiteral("0"));
    for (int d = 1; d <= last; ++d)
        if (appeared(days[std::size_t(d)]))
            standing(columnLeft(d) + (column - textHeight) / 2, y + band,
                     QString::number(Season::MinutesOnPitch(days[std::size_t(d)])), bold, italic,
                     false);
    canvas.SetFontStyle(false, false, false, false);
    const int top = y + lh + band;
    // base is the minute-0 line, length / 5 steps of fiveMinutes below top; level(m) counts upward
    // from it.
    const int base = top + (length / 5) * fiveMinutes;
    const auto level = [&](int minute) { return base - height(minute); };

    // Minute axis: G, G - 5, ... 5, then 1.
    canvas.SetPen(Qt::black);
    canvas.SetTextAlignment(TCanvas::AlignRight | TCanvas::AlignTop);
    const int textTop = CanvasTextHeight(canvas, QStringLiteral("0")) / 2;
    // Labels step down by 5 from the game length and by 4 from 5, so with 90 they read 90, 85, and
    // so on down to 5, then 1.
    for (int minute = length; minute >= 1; minute = minute > 5 ? minute - 5 : minute - 4) {
        CanvasTextOut(canvas, labelsRight, level(minute) - textTop, QString::number(minute));
        canvas.MoveTo(labelsRight + space / 2, level(minute));
        canvas.LineTo(labelsRight + 3 * (space / 2), level(minute));
    }
    canvas.MoveTo(left, top);
    canvas.LineTo(left, level(1));
    canvas.LineTo(right, level(1));
    if (settings.GetOption(gridOption)) {
        canvas.SetPen(Qt::black, 1, TCanvas::PenStyle::Dot);
        // Grid lines at every multiple of five, computed from whole steps so they meet the axis
        // ticks exactly.
        for (int minute = 5; minute <= length; minute += 5) {
            canvas.MoveTo(left, base - (minute / 5) * fiveMinutes);
            canvas.LineTo(right, base - (minute / 5) * fiveMinutes);
        }
        canvas.SetPen(Qt::black);
    }
    canvas.SetTextAlignment(TCanvas::AlignCenter | TCanvas::AlignTop);
    // At least every matchday is labelled; a larger chart setting labels only the matchdays
    // divisible by it.
    const int every = std::max(matchdayStep, settings.GetChartNumber(1));
    for (int d = 1; d <= last; ++d)
        if (d % every == 0) {
            const int centre = columnLeft(d) + column / 2;
            CanvasTextOut(canvas, centre, base + int(scale) + lh / 2, QString::number(d));
            canvas.MoveTo(centre, base - lh / 2);
            canvas.LineTo(centre, base + lh / 2);
        }

    // The columns, masked over the grid where the device can.
    QPainter& painter = canvas.Painter();
    // The AND raster mode lets the dotted grid show through the bars; without device support the
    // bars are drawn in normal mode.
    const bool masking =
        painter.paintEngine() && painter.paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
    if (masking)
        painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    const QColor curve = ColorRefToQColor(settings.GetColor(curveColours, 1));
    for (int d = 1; d <= last; ++d) {
        const Season::Day& day = days[std::size_t(d)];
        const QRect whole(columnLeft(d), level(length), column, level(1) - level(length));
        // A day without opponent, or whose on minute is above the highest minute, is hatched over
        // the whole minute range.
        if (w.FixtureOf(d).noOpponent || day.on > limits.highestMinute) {
            painter.fillRect(whole, QBrush(Qt::black, Qt::DiagCrossPattern));
            painter.setPen(Qt::black);
            painter.drawRect(whole.adjusted(0, 0, -1, -1));
        } else if (appeared(day)) {
            canvas.SetPen(Qt::black);
            canvas.SetBrush(curve);
            // The bar runs from level(off) at the top to level(on) at the bottom, one pixel lower
            // so the minute he came on is covered.
            canvas.Rectangle(columnLeft(d), level(day.off), columnLeft(d) + column,
                             level(day.on) + 1);
        }
    }
    if (masking)
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    // Goals and conceded goals, pictured by the cards given at their minute.
    const int pictureSide = column - int(scale);
    // The ball picture depends on a card at the goal's minute. A yellow gives the penalty ball. A
    // red gives the sent-off ball when it is the second card at the first card's minute, else the
    // own-goal ball.
    const auto goalPicture = [&](const Season::Day& day, int minute) {
        int state = TStatistiquesJoueur::Ball;
        for (std::size_t c = 0; c < 2; ++c) {
            const Season::Event& card = day.cards[c];
            if (card.minute != minute || card.minute == 0)
                continue;
            if (card.kind == Season::YellowCard)
                state = TStatistiquesJoueur::PenaltyBall;
            else if (card.kind == Season::RedCard)
                state = c == 1 && day.cards[1].minute == day.cards[0].minute
                            ? TStatistiquesJoueur::SentOffBall
                            : TStatistiquesJoueur::OwnGoalBall;
        }
        return w.GoalPicture(state);
    };
    const auto draw = [&](int d, int minute, const QImage& picture) {
        const int at = std::min(minute, length);
        canvas.StretchDraw(
            QRect(columnLeft(d) + int(scale),
                  base - platform::RoundHalfEven(at * fiveMinutes / 5.0 + column / 2), pictureSide,
                  pictureSide),
            picture);
    };
    canvas.SetPen(Qt::black);
    for (int d = 1; d <= last && w.ShowGoals; ++d) {
        const Season::Day& day = days[std::size_t(d)];
        for (const Season::Event& goal : day.goals)
            draw(d, goal.minute, goalPicture(day, goal.minute));
        if (w.IsGoalkeeper())
            for (const Season::Event& goal : day.conceded)
                draw(d, goal.minute,
                     TStatistiquesJoueur::MarkCentre(goalPicture(day, goal.minute)));
    }
    for (int d = 1; d <= last && w.ShowCards; ++d) {
        const Season::Day& day = days[std::size_t(d)];
        for (std::size_t c = 0; c < 2; ++c) {
            const Season::Event& card = day.cards[c];
            // A card at the minute of a shown goal is skipped, since goalPicture has already
            // pictured it in the ball.
            const bool pictured = w.ShowGoals && std::any_of(day.goals.begin(), day.goals.end(),
                                                             [&card](const auto& g) {
                                                                 return g.minute == card.minute;
                                                             });
            if (card.minute == 0 || pictured)
                continue;
            const int at = std::min(card.minute, length);
            // A yellow card is yellow; a red second card at the same minute as the first is
            // orange; any other red is red.
            const QColor colour = card.kind == Season::YellowCard ? QColor(Qt::yellow)
                                  : c == 1 && day.cards[1].minute == day.cards[0].minute
                                      ? orange
                                      : QColor(Qt::red);
            canvas.SetPen(colour, sentOffPen);
            canvas.SetBrush(colour);
            // A bar two minutes tall around the card's minute, across the column and inset by the
            // scale on each side.
            canvas.Rectangle(columnLeft(d) + int(scale), level(at + 1),
                             columnLeft(d + 1) - int(scale), level(at - 1));
        }
    }
    canvas.SetPen(Qt::black);
    canvas.SetBrush(Qt::white);

    // The opponents below the columns.
    y = base + 2 * lh;
    if (w.ShowOpponents) {
        int widest = 0;
        for (int d = 1; d <= last; ++d) {
            const Season::Fixture fixture = w.FixtureOf(d);
            // Measured in the style it is drawn in: bold for home games, italic for days without
            // opponent.
            canvas.SetFontStyle(!fixture.noOpponent && fixture.home, fixture.noOpponent, false,
                                false);
            widest = std::max(widest, CanvasTextWidth(canvas, fixture.noOpponent
                                                                  ? w.Text(exemptText)
                                                                  : w.TeamName(fixture.opponent)));
        }
        // The names stand rotated, so y moves down by the widest name and every name stands on
        // that one bottom line.
        y += widest;
        for (int d = 1; d <= last; ++d) {
            const Season::Fixture fixture = w.FixtureOf(d);
            const int on = days[std::size_t(d)].on;
            if (fixture.noOpponent)
                standing(columnLeft(d + 1) - textHeight, y, w.Text(exemptText), false, true, false);
            else
                standing(columnLeft(d + 1) - textHeight, y, w.TeamName(fixture.opponent),
                         fixture.home, on == limits.NotPlayedYet(), on == limits.NoGame());
        }
        y += lh;
    }
    canvas.SetFontStyle(false, false, false, false);
    canvas.SetTextAlignment(TCanvas::AlignLeft);
    w.ExtendContent(right, y);
}
