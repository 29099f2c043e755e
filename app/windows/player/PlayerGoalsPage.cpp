/*
 * Paints the player goals page onto a canvas in four stacked sections: totals by half with
 * coloured boxes, counts per goal kind with their ball pictures, a chart of goals per matchday and
 * a histogram per period. Paint computes the shared Measures and the GoalPeriods counts once and
 * passes them down. Each section draws at x and y, moves y below itself and reports its extent
 * through ExtendContent. A player with no goals, or a goalkeeper with none conceded, gets only a
 * sentence.
 */
#include "PlayerGoalsPage.h"

#include "binding/PrmSoftwareBase.h"
#include "CanvasMath.h"
#include "StatistiquesJoueur.h"
#include "windows/framework/CanvasText.h"
#include "windows/framework/ColorRef.h"
#include "windows/framework/Courbe.h"
#include "windows/framework/WindowChart.h"

#include <QPainter>

#include <algorithm>

namespace {
constexpr int noGoalConcededText = 6413;
constexpr int noGoalScoredText = 6414;
constexpr int numberText = 6405;
constexpr int firstHalfText = 6406;
constexpr int secondHalfText = 6407;
constexpr int firstHalfOnlyText = 6408;  // conceded; 6409 scored
constexpr int secondHalfOnlyText = 6410; // conceded; 6411 scored
constexpr int typesText = 6404;
constexpr int perMatchdayText = 6400; // conceded; 6401 scored
constexpr int homeMatchText = 6402;
constexpr int awayMatchText = 6403;
constexpr int perPeriodText = 6412;
constexpr int extraTimeText = 6415;
constexpr int kindTexts[] = {29001, 29002, 29000};
constexpr int boxColours = 2;
constexpr int boxColour = 4;
constexpr int gridOption = 6;
constexpr int curveColours = 3;

using Season = TPlayerSeason;
} // namespace

// Sizes come from the current font and print scale. With scale 1, a space 4 wide and a digit 14
// high, unit is 2, row 16 and column 17. With a line height of 18, picture is min(16, 20) - 2 =
// 14, and it is never below 1.
TPlayerGoalsPage::Measures TPlayerGoalsPage::Measure(TCanvas& canvas) const {
    const TStatistiquesJoueur& w = Window();
    const double scale = w.PrintScale();
    Measures m;
    m.space = CanvasTextWidth(canvas, QStringLiteral(" "));
    m.unit = int(2 * scale);
    m.row = CanvasTextHeight(canvas, QStringLiteral("1")) + m.unit;
    m.picture = std::max(1, std::min(m.row, m.unit + w.LineHeight()) - m.unit);
    m.column = int(scale) + 4 * m.space;
    return m;
}

const QImage& TPlayerGoalsPage::KindPicture(int kind) const {
    // Penalties and own goals get their own balls; every other kind gets the plain one.
    return Window().GoalPicture(kind == Season::PenaltyGoal ? TStatistiquesJoueur::PenaltyBall
                                : kind == Season::OwnGoal   ? TStatistiquesJoueur::OwnGoalBall
                                                            : TStatistiquesJoueur::Ball);
}

const std::vector<Season::Event>& TPlayerGoalsPage::GoalsOf(int matchday) const {
    const TStatistiquesJoueur& w = Window();
    // Shown().days is indexed directly by matchday number.
    return w.Season().GoalsShown(w.CurrentSlot(), w.Shown().days[std::size_t(matchday)]);
}

QString TPlayerGoalsPage::Sentence(int goalkeeperText, int otherText) const {
    return Window().Text(Window().IsGoalkeeper() ? goalkeeperText : otherText);
}

void TPlayerGoalsPage::Paint(TCanvas& canvas, int& x, int& y) {
    TStatistiquesJoueur& w = Window();
    const Season::Record& r = w.Shown();
    const int lh = w.LineHeight();
    canvas.SetTextAlignment(TCanvas::AlignLeft | TCanvas::AlignTop);
    // A goalkeeper is judged by goals conceded, and any other player by goals scored.
    if ((w.IsGoalkeeper() ? r.concededTotal : r.goalTotal) == 0) {
        const QString none = Sentence(noGoalConcededText, noGoalScoredText);
        CanvasTextOut(canvas, x, y, none);
        w.ExtendContent(x + CanvasTextWidth(canvas, none), y);
        y += 2 * lh;
        w.ExtendContent(0, y);
        return;
    }
    const Measures m = Measure(canvas);
    const Season::GoalPeriods counts = w.Season().CountGoalPeriods(1, w.CurrentSlot());
    PaintTotals(canvas, x, y, counts, m);
    // PaintTotals took x by value, so the later sections start at the margin.
    x = w.Margin();
    canvas.SetBrush(Qt::white);
    y += lh;
    PaintTypes(canvas, x, y, counts, m);
    PaintPerMatchday(canvas, x, y, m);
    PaintPerPeriod(canvas, y, counts);
    w.ExtendContent(0, y);
    canvas.SetTextAlignment(TCanvas::AlignLeft);
}

void TPlayerGoalsPage::PaintTotals(TCanvas& canvas, int x, int& y,
                                   const Season::GoalPeriods& counts, const Measures& m) {
    TStatistiquesJoueur& w = Window();
    const int lh = w.LineHeight();
    const int margin = w.Margin();
    canvas.SetFontStyle(false, false, true, false);
    const QString heading = w.Text(numberText);
    CanvasTextOut(canvas, x, y, heading);
    int headingWidth = CanvasTextWidth(canvas, heading);
    canvas.SetFontStyle(false, false, false, false);
    const int second = counts.total - counts.firstHalf;
    // Draws count boxes in a row, each m.space wide and two thirds of a line tall, with m.unit
    // between them: with space 4 and unit 2 they start at left, left + 6 and left + 12.
    const auto boxes = [&](int left, int top, int count) {
        canvas.SetPen(Qt::black);
        canvas.SetBrush(ColorRefToQColor(w.Settings().GetColor(boxColours, boxColour)));
        for (int t = 1; t <= count; ++t) {
            const int boxLeft = left + (t - 1) * (m.space + m.unit);
            canvas.Rectangle(boxLeft, top, boxLeft + m.space, top + 2 * lh / 3);
        }
        canvas.SetBrush(Qt::white);
        w.ExtendContent(left + (m.space + m.unit) * count, top + lh);
    };
    const QString total = QString::number(counts.total);
    // When all goals fall in one half, the total and its boxes go on one line with the half's
    // sentence below, two lines in all.
    if (counts.firstHalf == 0 || second == 0) {
        const int at = x + m.space + headingWidth;
        CanvasTextOut(canvas, at, y, total);
        boxes(at + CanvasTextWidth(canvas, total) + m.space, y, counts.total);
        const QString sentence = counts.firstHalf == 0
                                     ? Sentence(secondHalfOnlyText, secondHalfOnlyText + 1)
                                     : Sentence(firstHalfOnlyText, firstHalfOnlyText + 1);
        CanvasTextOut(canvas, margin, y + lh, sentence);
        w.ExtendContent(margin + CanvasTextWidth(canvas, sentence), y + 2 * lh);
        y += 2 * lh;
        return;
    }
    for (int n = 0; n < 2; ++n) {
        const QString label = w.Text(n == 0 ? firstHalfText : secondHalfText);
        CanvasTextOut(canvas, x + 2 * margin, y + (n + 1) * lh, label);
        // The labels are indented by twice the margin, so the widest indented label sets where the
        // numbers start.
        headingWidth = std::max(headingWidth, CanvasTextWidth(canvas, label) + 2 * margin);
    }
    int at = x + m.space + headingWidth;
    CanvasTextOut(canvas, at, y, total);
    // The half counts are right-aligned to the total's right edge, so their digits line up under
    // it.
    at += CanvasTextWidth(canvas, total);
    canvas.SetTextAlignment(TCanvas::AlignRight | TCanvas::AlignTop);
    CanvasTextOut(canvas, at, y + lh, QString::number(counts.firstHalf));
    CanvasTextOut(canvas, at, y + 2 * lh, QString::number(second));
    canvas.SetTextAlignment(TCanvas::AlignLeft | TCanvas::AlignTop);
    boxes(at + m.space, y, counts.total);
    boxes(at + m.space, y + lh, counts.firstHalf);
    boxes(at + m.space, y + 2 * lh, second);
    y += 3 * lh;
}

void TPlayerGoalsPage::PaintTypes(TCanvas& canvas, int x, int& y, const Season::GoalPeriods& counts,
                                  const Measures& m) {
    TStatistiquesJoueur& w = Window();
    const int lh = w.LineHeight();
    const int margin = w.Margin();
    const int scale = int(w.PrintScale());
    canvas.SetFontStyle(false, false, true, false);
    CanvasTextOut(canvas, x, y, w.Text(typesText));
    w.ExtendContent(x + CanvasTextWidth(canvas, w.Text(typesText)), y);
    canvas.SetFontStyle(false, false, false, false);
    y += lh;
    // Kind rows sit a line and a half apart, rounded half to even: a line height of 18 gives 27.
    const int step = platform::RoundHalfEven(1.5 * lh);
    int labelWidth = 0;
    int countWidth = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        CanvasTextOut(canvas, x + 2 * margin, y + int(i) * step, w.Text(kindTexts[i]));
        labelWidth = std::max(labelWidth, CanvasTextWidth(canvas, w.Text(kindTexts[i])));
        countWidth =
            std::max(countWidth, CanvasTextWidth(canvas, QString::number(counts.kinds[i])));
    }
    // Counts are right-aligned to a common edge past the widest label, and each picture follows
    // two spaces after that edge.
    const int right = x + 2 * margin + labelWidth + m.space + countWidth;
    canvas.SetTextAlignment(TCanvas::AlignRight | TCanvas::AlignTop);
    const int kinds[] = {Season::PenaltyGoal, Season::OwnGoal, Season::OrdinaryGoal};
    for (std::size_t i = 0; i < 3; ++i) {
        const int row = y + int(i) * step;
        CanvasTextOut(canvas, right, row, QString::number(counts.kinds[i]));
        canvas.StretchDraw(QRect(right + 2 * m.space + scale, row + scale, m.picture, m.picture),
                           KindPicture(kinds[i]));
    }
    canvas.SetTextAlignment(TCanvas::AlignLeft | TCanvas::AlignTop);
    w.ExtendContent(right + 2 * m.space + m.picture + 1, y + 3 * step);
    // Four steps cover the three rows plus one step of space before the next section.
    y += 4 * step;
}

void TPlayerGoalsPage::PaintPerMatchday(TCanvas& canvas, int x, int& y, const Measures& m) {
    TStatistiquesJoueur& w = Window();
    const TPrmSoftwareBase& settings = w.Settings();
    const int lh = w.LineHeight();
    const int scale = int(w.PrintScale());
    const int last = w.Season().LastDay();
    const Season::Record& r = w.Shown();
    const int total = w.IsGoalkeeper() ? r.concededTotal : r.goalTotal;
    canvas.SetFontStyle(false, false, true, false);
    const QString heading = Sentence(perMatchdayText, perMatchdayText + 1);
    CanvasTextOut(canvas, x, y, heading);
    w.ExtendContent(x + CanvasTextWidth(canvas, heading), y);
    canvas.SetFontStyle(false, false, false, false);
    y += 2 * lh;
    TCanvas::State kept(canvas);
    w.UseLegendFont(canvas);
    canvas.SetPen(Qt::black);

    // Goal axis: T down to 1, one row each.
    x += CanvasTextWidth(canvas, QString::number(total));
    canvas.SetTextAlignment(TCanvas::AlignRight | TCanvas::AlignTop);
    const int half = CanvasTextHeight(canvas, QStringLiteral("1")) / 2;
    for (int t = total; t >= 1; --t) {
        // Label t sits at base - t * row: with total 3, row 16 and y 100, base is 148 and t 1 is
        // at 132, the top of the first goal row.
        const int level = y + (total - t) * m.row;
        CanvasTextOut(canvas, x, level - half, QString::number(t));
        canvas.MoveTo(x + m.space / 2, level);
        // The tick is a space wide, running from half a space to one and a half spaces right of x.
        canvas.LineTo(x + 3 * (m.space / 2), level);
    }
    x += m.space;
    // Each matchday takes one column, and the goal rows reach total rows above the base line.
    const int right = x + last * m.column;
    const int base = y + total * m.row;
    canvas.MoveTo(x, y);
    canvas.LineTo(x, base);
    canvas.LineTo(right, base);
    y = base;
    // The grid lines fall at the same levels as the goal axis ticks.
    if (settings.GetOption(gridOption)) {
        canvas.SetPen(Qt::black, 1, TCanvas::PenStyle::Dot);
        for (int t = 1; t <= total; ++t) {
            canvas.MoveTo(x, base - t * m.row);
            canvas.LineTo(right, base - t * m.row);
        }
        canvas.SetPen(Qt::black);
    }
    canvas.SetTextAlignment(TCanvas::AlignCenter | TCanvas::AlignTop);
    // Only matchdays that are multiples of chart number 1 (at least 1) get a number and a tick;
    // with 5, that is days 5, 10, 15 and so on.
    const int every = std::max(1, settings.GetChartNumber(1));
    // Gives the centre of a matchday's column: with column 17, day 1 is at x + 8 and day 2 at x +
    // 25.
    const auto centre = [&](int d) { return x + (d - 1) * m.column + m.column / 2; };
    for (int d = 1; d <= last; ++d)
        if (d % every == 0) {
            CanvasTextOut(canvas, centre(d), base + scale + lh / 2, QString::number(d));
            canvas.MoveTo(centre(d), base - lh / 2);
            canvas.LineTo(centre(d), base + lh / 2);
        }

    // The running total as a line, then each goal's picture.
    canvas.Painter().save();
    // The painter's pen is saved and restored around the curve, so this settings pen does not
    // carry into later drawing.
    QPen pen(ColorRefToQColor(settings.GetColor(curveColours, 1)),
             std::max(1, settings.GetChartNumber(3)),
             TPrmSoftwareBase::PenStyleFromLineStyle(settings.GetLineStyle(1)));
    canvas.Painter().setPen(pen);
    int sum = 0;
    QPoint previous;
    // The curve joins each matchday's running total of goals; day 1 only sets the starting point,
    // so a single matchday draws no line.
    for (int d = 1; d <= last; ++d) {
        sum += int(GoalsOf(d).size());
        const QPoint point(centre(d), base - sum * m.row);
        if (d > 1)
            canvas.Painter().drawLine(previous, point);
        previous = point;
    }
    canvas.Painter().restore();
    for (int d = 1; d <= last; ++d) {
        int n = 0;
        // The nth goal of a day fills the nth row above the base, centred in its column and row:
        // with row 16, picture 14 and scale 1, the first is drawn from base - 14.
        for (const Season::Event& goal : GoalsOf(d))
            canvas.StretchDraw(QRect(x + (d - 1) * m.column + scale + (m.column - m.picture) / 2,
                                     base + scale + (m.row - m.picture) / 2 - (++n) * m.row,
                                     m.picture, m.picture),
                               KindPicture(goal.kind));
    }
    w.ExtendContent(w.Margin() + last * m.column + x, y);
    y += lh;

    if (w.ShowOpponents) {
        y += lh;
        int widest = 0;
        for (int d = 1; d <= last; ++d) {
            // Names are measured in the style they are drawn in, bold for home games, so the true
            // widest one is found.
            canvas.SetFontStyle(w.FixtureOf(d).home, false, false, false);
            widest = std::max(widest, CanvasTextWidth(canvas, w.TeamName(w.FixtureOf(d).opponent)));
        }
        // The rotated names need as much height as the widest name is wide, and that room is
        // reserved before they are drawn at the new y.
        y += widest + m.space;
        const int height = CanvasTextHeight(canvas, QStringLiteral("A"));
        canvas.SetTextAlignment(TCanvas::AlignLeft | TCanvas::AlignTop);
        canvas.SetBrush(Qt::white, TCanvas::BrushStyle::Clear);
        for (int d = 1; d <= last; ++d) {
            const Season::Fixture fixture = w.FixtureOf(d);
            // Each name is centred in its matchday column by its text height, since it runs
            // vertically.
            w.TextOutAngle(canvas, x + (d - 1) * m.column + (m.column - height) / 2, y, 900,
                           fixture.home, false, false,
                           r.days[std::size_t(d)].on == w.Season().GetLimits().NoGame(),
                           w.TeamName(fixture.opponent));
        }
        y += lh;
        w.ExtendContent(last * m.column + x, y);
    }
    if (w.ShowCaption) {
        w.UseBodyFont(canvas);
        canvas.SetTextAlignment(TCanvas::AlignLeft | TCanvas::AlignTop);
        y += lh;
        const QString home = w.TeamName(w.FixtureOf(1).opponent);
        // The caption pairs a bold name with the home text and a plain name with the away text;
        // with fewer than two matchdays, the second name is team 2's.
        const QString away = w.TeamName(last >= 2 ? w.FixtureOf(2).opponent : 2);
        canvas.SetFontStyle(true, false, false, false);
        CanvasTextOut(canvas, x, y, home);
        int width = CanvasTextWidth(canvas, home);
        canvas.SetFontStyle(false, false, false, false);
        CanvasTextOut(canvas, x, y + lh, away);
        width = std::max(width, CanvasTextWidth(canvas, away)) + m.space;
        CanvasTextOut(canvas, x + width, y, w.Text(homeMatchText));
        CanvasTextOut(canvas, x + width, y + lh, w.Text(awayMatchText));
        w.ExtendContent(x + width +
                            std::max(CanvasTextWidth(canvas, w.Text(homeMatchText)),
                                     CanvasTextWidth(canvas, w.Text(awayMatchText))),
                        y + 2 * lh);
        y += lh;
    }
    y += 2 * lh;
}

void TPlayerGoalsPage::PaintPerPeriod(TCanvas& canvas, int& y, const Season::GoalPeriods& counts) {
    TStatistiquesJoueur& w = Window();
    const int lh = w.LineHeight();
    const int length = w.Season().GetLimits().gameLength;
    canvas.SetFontStyle(false, false, true, false);
    CanvasTextOut(canvas, w.Margin(), y, w.Text(perPeriodText));
    w.ExtendContent(w.Margin() + CanvasTextWidth(canvas, w.Text(perPeriodText)), y);
    canvas.SetFontStyle(false, false, false, false);
    y += 2 * lh;
    // The scale's top is the largest period count rounded up to a multiple of chart number 2, and
    // at least 1: 7 with a step of 5 gives 10, and 0 gives 1.
    int largest = *std::max_element(counts.periods.begin(), counts.periods.end());
    const int step = std::max(1, w.Settings().GetChartNumber(2));
    if (largest % step != 0)
        largest = (largest / step + 1) * step;
    largest = std::max(1, largest);
    std::vector<TChaine> labels;
    TChartValues values;
    for (int k = 1; k <= counts.periodCount; ++k) {
        TChaine label;
        // Uses the same period labels as the HTML page: sixths of the game length, then extra
        // time.
        label.Text =
            k <= 6 ? QStringLiteral("%1 - %2").arg((k - 1) * length / 6 + 1).arg(length * k / 6)
                   : w.Text(extraTimeText);
        labels.push_back(label);
        values.push_back(counts.periods[std::size_t(k - 1)]);
    }
    TCourbe curve(w.Settings());
    curve.SetStyle(TCourbe::Histogram);
    curve.SetBackgroundImage(false);
    curve.SetGradient(true);
    TAxe axis;
    // With a largest count of 10, the axis steps by 1 and the top of the scale sits ten line
    // heights up; a largest count of 30 gives steps of 3.
    axis.YIncrement = std::max(1, largest / 10);
    axis.XStep = lh;
    axis.YScale = lh * 10.0 / largest;
    curve.SetScale(w.PrintScale());
    DrawWindowChart(w, canvas, labels, values, curve, w.ChartLegend(), axis, y);
}
