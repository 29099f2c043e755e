#include "PlayerSummaryPage.h"

#include "binding/Language.h"
#include "shell/TextFormat.h"
#include "StatistiquesJoueur.h"
#include "utilities/PictureFit.h"
#include "windows/framework/CanvasText.h"

#include <algorithm>

namespace {
constexpr int noneText = 6219;
constexpr int firstPositionText = 6215; // goalkeeper, defender, midfield, forward
constexpr int lastMatchText = 6238;
constexpr int lastGoalText = 6239;
constexpr int lastConcededText = 6240;
constexpr int oneMatchText = 6242;
constexpr int matchesText = 6243;
constexpr int oneMatchdayText = 6244;
constexpr int matchdaysText = 6245;
constexpr int firstGoalSinceText = 6246;
constexpr int goalRunText = 6247;
constexpr int minutesSinceText = 6248;
constexpr int oneMarkText = 6236;
constexpr int marksText = 6237;
constexpr int goalsPerMatchText = 6235;
// Resource bitmaps: the passes picture, and the position pictures taken from firstPositionBitmap
// by position - 1.
constexpr int passesBitmap = 74;
constexpr int firstPositionBitmap = 50;
// A card is drawn three quarters as wide as it is high; a side of 14 gives a width of int(10.5) =
// 10.
constexpr double cardWidthShare = 0.75;

using Season = TPlayerSeason;
} // namespace

// Judged only by the shown record's last played day, where zero means no appearance at all.
bool TPlayerSummaryPage::Played() const {
    return Window().Shown().lastPlayedDay != 0;
}

// A count of exactly one takes the singular text unchanged; any other count, zero included,
// formats the plural text with the number.
QString TPlayerSummaryPage::Count(int count, int oneText, int manyText) const {
    return count == 1 ? Window().Text(oneText)
                      : formatWideText(Window().Text(manyText), {QString::number(count)});
}

// Counts the matchdays day + 1 .. LastDay() in the shown record, which needs days to hold an entry
// for each of them. With appearancesOnly, only days whose on minute is 1..highestMinute count.
// Otherwise any status but DidNotPlay counts, including not-played-yet and no-game. For example,
// day 10 with a last day of 12 looks at days 11 and 12.
int TPlayerSummaryPage::MatchdaysAfter(int day, bool appearancesOnly) const {
    const Season& season = Window().Season();
    const auto& days = Window().Shown().days;
    int count = 0;
    for (int d = day + 1; d <= season.LastDay(); ++d) {
        const Season::Day& on = days[std::size_t(d)];
        count += appearancesOnly ? on.Appearance(season.GetLimits()) : on.on != Season::DidNotPlay;
    }
    return count;
}

// Role 0 adds up the starter and substitute rows; role 1 or 2 takes only its own row. The
// not-playing row is never included. results holds wins, draws and losses, and goals holds goals
// scored and conceded, in the order of the record's arrays.
QString TPlayerSummaryPage::RoleSentence(int role) const {
    const TStatistiquesJoueur& w = Window();
    const Season::Record& r = w.Shown();
    int results[3] = {0, 0, 0};
    int goals[2] = {0, 0};
    for (int k = 1; k <= 2; ++k) {
        if (role != 0 && k != role)
            continue;
        for (std::size_t n = 0; n < 3; ++n)
            results[n] += r.resultsByRole[std::size_t(k - 1)][n];
        for (std::size_t n = 0; n < 2; ++n)
            goals[n] += r.goalsByRole[std::size_t(k - 1)][n];
    }
    const int games = results[0] + results[1] + results[2];
    // Picks among three consecutive texts from first: the one for zero, the one for one, and the
    // third formatted with the count.
    const auto counted = [&w](int count, int first) {
        return count == 0   ? w.Text(first)
               : count == 1 ? w.Text(first + 1)
                            : formatWideText(w.Text(first + 2), {QString::number(count)});
    };
    // Each count of goals is followed by its average per game in brackets;
    // without a game there is no average to give.
    const QString close = role == 0 ? QStringLiteral(")") : QString();
    // With no game, only the end is kept, minus its first character. So "), " becomes ", ", and
    // role 0's ")).") becomes ").". Otherwise the goals per game (for example 3 / 4 = 0.75) is
    // placed in brackets before the end.
    const auto average = [&](int count, const QString& end) {
        if (games == 0)
            return end.mid(1);
        return QStringLiteral(" (") + w.Language().FormatRealTrimmed(5, 2, double(count) / games) +
               w.Text(goalsPerMatchText) + end;
    };
    return counted(results[0], 6220) + counted(results[1], 6223) + counted(results[2], 6226) +
           counted(goals[0], 6229) + average(goals[0], QStringLiteral("), ")) +
           counted(goals[1], 6232) +
           average(goals[1], QStringLiteral(")") + close + QStringLiteral("."));
}

std::vector<TPlayerSummaryPage::Line> TPlayerSummaryPage::Lines(Output output) const {
    const TStatistiquesJoueur& w = Window();
    const Season& season = w.Season();
    const Season::Record& r = w.Shown();
    const int slot = w.CurrentSlot();
    const int position = season.PositionOf(slot);
    const bool goalkeeper = position == Season::Goalkeeper;
    const bool played = Played();
    const int games = r.starterCount + r.substituteCount;
    const bool roles = played && games != r.teamGameCount;
    int substituteResults = 0;
    for (int result : r.resultsByRole[Season::Substitute - 1])
        substituteResults += result;

    std::vector<Line> lines;
    // The returned pointer is used at once, before the next push_back can move the vector's
    // elements.
    const auto text = [&lines](int number, int label, const QString& value,
                               Picture picture = NoPicture) {
        Line line;
        line.number = number;
        line.label = label;
        line.value = value;
        line.picture = picture;
        lines.push_back(line);
        return &lines.back();
    };
    // A zero count shows the none text and marks the line as none; the count is kept for the HTML
    // class choice.
    const auto count = [&](int number, int label, int value, Picture picture = NoPicture) {
        Line* line =
            text(number, label, value == 0 ? w.Text(noneText) : QString::number(value), picture);
        line->none = value == 0;
        line->count = value;
        return line;
    };

    text(1, 6200, w.PlayerName());
    text(2, 6201, w.SlotTeams(), TeamPicture);
    QString job;
    // A position outside 1..4 leaves the job empty, except in HTML, which shows the forward text.
    // PaintValue draws no position picture for an empty value.
    if (position >= Season::Goalkeeper && position <= Season::Forward)
        job = w.Text(firstPositionText + position - 1);
    else if (output == Output::Html)
        job = w.Text(firstPositionText + Season::Forward - 1);
    text(3, 6202, job, PositionPicture);
    // Goals show when there are any, or for a non-goalkeeper who played; conceded goals show only
    // for a goalkeeper.
    if (r.goalCount != 0 || (!goalkeeper && played))
        count(4, 6203, r.goalCount, BallPicture);
    if (goalkeeper && (played || (output == Output::Text && r.concededTotal != 0)))
        count(5, 6204, r.concededTotal, ConcededPicture);
    if (r.passCount != 0 || (!goalkeeper && played))
        count(6, 6205, r.passCount, PassesPicture);
    if (r.yellowCardCount != 0 || played)
        count(7, 6206, r.yellowCardCount, YellowPicture);
    if (r.redCardCount != 0 || played)
        count(8, 6207, r.redCardCount, RedPicture);
    // Without an appearance the page ends here, with no games, role or mark lines.
    if (!played)
        return lines;
    Line* matches = count(9, 6208, games);
    if (games == r.teamGameCount && output != Output::Html)
        matches->extra = QStringLiteral("  (") + RoleSentence(0);
    count(10, 6209, r.starterCount);
    count(11, 6210, r.substituteCount);
    if (roles && r.starterCount != 0)
        text(12, 6211, RoleSentence(Season::Starter));
    // Text output needs substitute results, while the others need substitute games. The painted
    // line keeps its label but has an empty value when there are no results.
    const bool substitute =
        output == Output::Text ? substituteResults != 0 : r.substituteCount != 0;
    if (roles && substitute) {
        const bool sentence = output != Output::Painted || substituteResults != 0;
        text(13, 6212, sentence ? RoleSentence(Season::Substitute) : QString());
    }
    // The mark line shows only with at least one mark; averageMark holds the average once
    // gathering is done.
    if (r.markCount != 0) {
        Line* mark = text(14, 6214, w.Language().FormatRealTrimmed(5, 2, r.averageMark));
        if (season.MarksEnabled() && output != Output::Html)
            mark->extra = r.markCount == 1
                              ? w.Text(oneMarkText)
                              : formatWideText(w.Text(marksText), {QString::number(r.markCount)});
    }
    return lines;
}

std::vector<TPlayerSummaryPage::Line> TPlayerSummaryPage::LatestLines(Output output) const {
    const TStatistiquesJoueur& w = Window();
    const Season::Record& r = w.Shown();
    const int last = w.Season().LastDay();
    const int position = w.Season().PositionOf(w.CurrentSlot());
    // Each latest line appears only when its matchday is not the last one. The goal line needs a
    // forward and the conceded line a goalkeeper, each with a non-zero day.
    const bool lastMatch = r.lastPlayedDay != last;
    const bool lastGoal =
        position == Season::Forward && r.lastGoalDay != 0 && r.lastGoalDay != last;
    const bool lastConceded =
        position == Season::Goalkeeper && r.lastConcededDay != 0 && r.lastConcededDay != last;
    std::vector<Line> lines;
    if (!Played() || (output != Output::Text && !lastMatch && !lastGoal && !lastConceded))
        return lines;
    const TLanguage& language = w.Language();
    // The matchday's name followed by an open bracket, which each value closes with ")." or the
    // minutes text.
    const auto day = [&language](int matchday) {
        return language.StringDay(std::uint8_t(matchday)) + QStringLiteral(" (");
    };
    // Adds ", N matches" only for a positive count.
    const auto matches = [this](int count) {
        return count > 0 ? QStringLiteral(", ") + Count(count, oneMatchText, matchesText)
                         : QString();
    };
    const auto add = [&lines](int label, const QString& value) {
        Line line;
        line.label = label;
        line.value = value;
        lines.push_back(line);
    };
    if (lastMatch)
        add(lastMatchText, day(r.lastPlayedDay) +
                               Count(last - r.lastPlayedDay, oneMatchText, matchesText) +
                               QStringLiteral(")."));
    if (lastGoal) {
        // When exactly one matchday has passed, the appearance count after it is left out. A goal
        // on day 25 with a last day of 30 gives 5 matchdays and then the appearances on days
        // 26..30.
        const int since = last - r.lastGoalDay;
        QString value = day(r.lastGoalDay) + Count(since, oneMatchdayText, matchdaysText);
        if (since != 1)
            value += matches(MatchdaysAfter(r.lastGoalDay, true));
        add(lastGoalText, value + QStringLiteral(")."));
    }
    if (lastConceded) {
        // The game count after a conceded goal uses every status but DidNotPlay, not just
        // appearances.
        QString value = day(r.lastConcededDay) +
                        Count(last - r.lastConcededDay, oneMatchdayText, matchdaysText) +
                        matches(MatchdaysAfter(r.lastConcededDay, false));
        // Zero minutes closes the bracket directly; otherwise the minutes since the last conceded
        // goal are formatted into minutesSinceText.
        if (r.minutesSinceConceded != 0)
            value += formatWideText(w.Text(minutesSinceText),
                                    {language.FormatThousands(r.minutesSinceConceded)});
        else
            value += QStringLiteral(").");
        add(lastConcededText, value);
    }
    return lines;
}

// Gives a sentence only for a forward who scored on the last matchday. If his previous goal day is
// non-zero and not the matchday just before, it is a "first goal since" sentence, with since set:
// a previous goal on day 20 and a last day of 25 gives 5 matchdays, plus the games counted after
// day 20. Otherwise a run of more than one goal day gives the run sentence.
QString TPlayerSummaryPage::StreakSentence(bool& since) const {
    since = false;
    const TStatistiquesJoueur& w = Window();
    const Season::Record& r = w.Shown();
    const int last = w.Season().LastDay();
    if (w.Season().PositionOf(w.CurrentSlot()) != Season::Forward || last == 0 ||
        r.lastGoalDay != last)
        return {};
    if (r.previousGoalDay != 0 && last != r.previousGoalDay + 1) {
        since = true;
        QString sentence = formatWideText(
            w.Text(firstGoalSinceText),
            {formatWideText(w.Text(matchdaysText), {QString::number(last - r.previousGoalDay)})});
        const int played = MatchdaysAfter(r.previousGoalDay, false);
        if (played > 0)
            sentence += QStringLiteral(" (") + Count(played, oneMatchText, matchesText) +
                        QStringLiteral(").");
        return sentence;
    }
    if (r.goalDayRun > 1)
        return formatWideText(w.Text(goalRunText),
                              {w.Language().StringDay(std::uint8_t(r.goalDayRun))});
    return {};
}

// Draws the picture of a count line in a side-by-side square at x, y. Cards are drawn as a filled
// rectangle with a black right and bottom edge. Other picture kinds draw nothing here.
void TPlayerSummaryPage::PaintPicture(TCanvas& canvas, const Line& line, int x, int y,
                                      int side) const {
    const TStatistiquesJoueur& w = Window();
    QImage picture;
    switch (line.picture) {
    case BallPicture:
        picture = w.GoalPicture(TStatistiquesJoueur::Ball);
        break;
    case ConcededPicture:
        picture = w.MarkedBall();
        break;
    case PassesPicture:
        // The passes bitmap is fitted into the square on white, and its corner colour is then made
        // transparent.
        FitGraphicIntoBitmap(w.ResourceBitmap(passesBitmap), picture, true, Qt::white, side, side,
                             w.PrintScale());
        picture = TransparentOnCorner(picture);
        break;
    case YellowPicture:
    case RedPicture: {
        const int width = int(side * cardWidthShare);
        canvas.SetPen(line.picture == YellowPicture ? Qt::yellow : Qt::red);
        canvas.SetBrush(line.picture == YellowPicture ? Qt::yellow : Qt::red);
        canvas.Rectangle(x, y, x + width + 1, y + side + 1);
        canvas.SetBrush(Qt::white);
        canvas.SetPen(Qt::black);
        canvas.MoveTo(x + width, y + 1);
        canvas.LineTo(x + width, y + side + 1);
        canvas.MoveTo(x + 1, y + side);
        canvas.LineTo(x + width, y + side);
        return;
    }
    default:
        return;
    }
    if (!picture.isNull())
        canvas.StretchDraw(QRect(x, y, side, side), picture);
}

// The value of a line at x, with the team's blazon or the position's
// picture before it; gives the right end of what it drew.
int TPlayerSummaryPage::PaintValue(TCanvas& canvas, const Line& line, int x, int y,
                                   int side) const {
    const TStatistiquesJoueur& w = Window();
    const int offset = side + CanvasTextWidth(canvas, QStringLiteral(" "));
    const int slot = w.CurrentSlot();
    QImage picture;
    // The combined slot has no single team, so it gets no blazon.
    if (line.picture == TeamPicture && slot != TPlayerSeason::AllSlots) {
        const int team = w.Season().SlotOf(slot).team;
        // The blazon's corner is made transparent only when the team's blazon is marked that way.
        if (w.TeamBlazonBitmap(team, Qt::white, picture, side, side) &&
            w.TeamBlazonTransparent(team))
            picture = TransparentOnCorner(picture);
    } else if (line.picture == PositionPicture && !line.value.isEmpty()) {
        const int position = w.Season().PositionOf(slot);
        FitGraphicIntoBitmap(w.ResourceBitmap(firstPositionBitmap + position - 1), picture, true,
                             Qt::white, side, side, w.PrintScale());
        picture = TransparentOnCorner(picture);
    }
    if (!picture.isNull()) {
        canvas.StretchDraw(QRect(x, y, side, side), picture);
        x += offset;
    }
    canvas.SetFontStyle(false, line.none, false, false);
    CanvasTextOut(canvas, x, y, line.value + (line.number == 9 ? line.extra : QString()));
    int right =
        x + CanvasTextWidth(canvas, line.value + (line.number == 9 ? line.extra : QString()));
    if (line.number == 14 && !line.extra.isEmpty()) {
        const int space = CanvasTextWidth(canvas, QStringLiteral(" "));
        canvas.SetFontStyle(false, true, false, false);
        CanvasTextOut(canvas, right + 2 * space, y, line.extra);
        right += 2 * space + CanvasTextWidth(canvas, line.extra);
    }
    canvas.SetFontStyle(false, false, false, false);
    return right;
}

void TPlayerSummaryPage::Paint(TCanvas& canvas, int& x, int& y) {
    TStatistiquesJoueur& w = Window();
    const int lh = w.LineHeight();
    const int space = CanvasTextWidth(canvas, QStringLiteral(" "));
    const int side = lh - 2;
    const int offset = lh + space - 2;
    canvas.SetTextAlignment(TCanvas::AlignLeft | TCanvas::AlignTop);
    const std::vector<Line> lines = Lines(Output::Painted);

    // Rows: lines 1-3, then each group after an empty row: the counts
    // (4-8), games (9-11), roles (12-13), mark (14).
    std::vector<std::pair<const Line*, int>> rows;
    int row = 0;
    int previous = 0;
    for (const Line& line : lines) {
        const int group = line.number <= 3    ? 0
                          : line.number <= 8  ? 1
                          : line.number <= 11 ? 2
                          : line.number <= 13 ? 3
                                              : 4;
        if (group != previous)
            ++row;
        rows.push_back({&line, row++});
        previous = group;
    }
    int labelWidth = 0;
    canvas.SetFontStyle(true, false, false, false);
    for (const Line& line : lines) {
        const bool pictured = line.number >= 4 && line.number <= 8;
        labelWidth = std::max(labelWidth, CanvasTextWidth(canvas, w.Text(line.label)) +
                                              (pictured ? offset : 0));
    }
    const int valueX = x + labelWidth + 2 * space;
    int right = valueX;
    for (const auto& [line, at] : rows) {
        const int top = y + at * lh;
        int labelX = x;
        if (line->number >= 4 && line->number <= 8) {
            PaintPicture(canvas, *line, x, top + 1, side);
            labelX += offset;
        }
        canvas.SetFontStyle(true, false, false, false);
        CanvasTextOut(canvas, labelX, top, w.Text(line->label));
        right = std::max(right, PaintValue(canvas, *line, valueX, top, side));
    }
    // Moves y below the last row used; with no lines, y stays where it is.
    y += (rows.empty() ? 0 : rows.back().second + 1) * lh;
    w.ExtendContent(right, y);

    const std::vector<Line> latest = LatestLines(Output::Painted);
    if (!latest.empty()) {
        // The latest lines follow after one empty row, starting at the window's margin, with a
        // label column of their own width.
        y += lh;
        const int margin = w.Margin();
        int width = 0;
        canvas.SetFontStyle(true, false, false, false);
        for (const Line& line : latest)
            width = std::max(width, CanvasTextWidth(canvas, w.Text(line.label)));
        for (const Line& line : latest) {
            canvas.SetFontStyle(true, false, false, false);
            CanvasTextOut(canvas, margin, y, w.Text(line.label));
            canvas.SetFontStyle(false, false, false, false);
            CanvasTextOut(canvas, margin + width + 2 * space, y, line.value);
            w.ExtendContent(margin + width + 2 * space + CanvasTextWidth(canvas, line.value), y);
            y += lh;
        }
        y += lh;
    }
    bool since = false;
    const QString streak = StreakSentence(since);
    if (!streak.isEmpty()) {
        // The latest block already ends with an empty row, so the streak adds one only when there
        // was no latest line.
        y += latest.empty() ? lh : 0;
        canvas.SetFontStyle(false, false, false, false);
        CanvasTextOut(canvas, w.Margin(), y, streak);
        w.ExtendContent(w.Margin() + CanvasTextWidth(canvas, streak), y);
        y += 2 * lh;
    }
    canvas.SetFontStyle(false, false, false, false);
    w.ExtendContent(right, y);
    // Hands back the value column's x to the caller.
    x = valueX;
}
