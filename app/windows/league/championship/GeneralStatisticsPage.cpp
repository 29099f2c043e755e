/*
 * Builds each season-summary group once in a helper and lays it out twice. Paint writes the groups
 * on the canvas with aligned columns, and WriteHTML puts each group in its own table with its own
 * class. A helper returns an empty string or list when its group does not apply, and both outputs
 * then skip that group. Lines come from the window's numbered texts filled by formatWideText, and
 * counts choose between singular and plural texts.
 */
#include "GeneralStatisticsPage.h"

#include "binding/Language.h"
#include "shell/TextFormat.h"
#include "StatistiquesChampionnat.h"
#include "windows/framework/CanvasText.h"

#include <algorithm>

namespace {
constexpr int resultCaptionText = 25300; // home wins, draws, away wins follow
constexpr int highestGoalsText = 25307;
constexpr int lowestGoalsText = 25308;

QString Number(int value) {
    return QString::number(value);
}
} // namespace

// k = 1 selects home wins, 2 draws, and any other value away wins.
QString TGeneralStatisticsPage::ResultCount(int k) const {
    const auto& s = Stats();
    return Number(k == 1 ? s.HomeWins : k == 2 ? s.Draws : s.AwayWins);
}

// The share is of counted games, formatted with width 6 and 2 decimals; WriteHTML trims the result
// before putting it in parentheses.
QString TGeneralStatisticsPage::ResultShare(int k) const {
    const auto& s = Stats();
    const int count = k == 1 ? s.HomeWins : k == 2 ? s.Draws : s.AwayWins;
    return Window().Language().FormatReal(
        6, 2, TChampionshipStatistics::Percentage(count, s.CountedGames()));
}

// No postponed game gives no line; one picks a singular text, and more fill a text with the count.
QString TGeneralStatisticsPage::PostponedLine() const {
    const int games = Stats().PostponedGames;
    if (games == 0)
        return {};
    return games == 1 ? Window().Text(25303)
                      : formatWideText(Window().Text(25304), {Number(games)});
}

// The average is goals per game with at most 2 decimals shown; exactly one goal picks the text
// that omits the total.
QString TGeneralStatisticsPage::GoalsLine() const {
    const auto& s = Stats();
    const TLanguage& language = Window().Language();
    const QString average = language.FormatRealTrimmed(4, 2, s.PerGame(s.TotalGoals));
    if (s.TotalGoals == 1)
        return formatWideText(Window().Text(25305), {average});
    return formatWideText(Window().Text(25306), {language.FormatThousands(s.TotalGoals), average});
}

// Both lines need at least two played matchdays, and the fewest-goals line also needs a non-empty
// FewestGoalsDays list.
bool TGeneralStatisticsPage::ShowsGoalDays(bool most) const {
    const auto& s = Stats();
    return s.L > 1 && (most || !s.FewestGoalsDays.empty());
}

// With MaxGoalsPerDay 31 the text is "31 (", then the window's list of those matchdays, then ").".
QString TGeneralStatisticsPage::GoalDaysText(bool most) const {
    const auto& s = Stats();
    return QStringLiteral("%1 (%2).")
        .arg(most ? s.MaxGoalsPerDay : s.MinGoalsPerDay)
        .arg(Window().MatchdayList(most ? s.MostGoalsDays : s.FewestGoalsDays));
}

// Entry 0 is the total missed and gives no line when it is 0. Entries 1 and 2 each append a part
// with their own count and their share of entry 0, and only when that count is positive.
QString TGeneralStatisticsPage::MissedPenaltiesLine() const {
    const auto& m = Stats().MissedPenalties;
    if (m[0] == 0)
        return {};
    const TLanguage& language = Window().Language();
    QString line =
        m[0] == 1 ? Window().Text(25309) : formatWideText(Window().Text(25310), {Number(m[0])});
    for (int side = 1; side <= 2; ++side)
        if (m[std::size_t(side)] > 0)
            line += formatWideText(
                Window().Text(25310 + side),
                {Number(m[std::size_t(side)]),
                 language.FormatRealTrimmed(
                     5, 2, TChampionshipStatistics::Percentage(m[std::size_t(side)], m[0]))});
    return line;
}

// The average uses integer division, so 10000 spectators over 3 games gives 3333. Returning early
// when either value is 0 also keeps the divisor non-zero.
QString TGeneralStatisticsPage::CrowdsLine() const {
    const auto& s = Stats();
    if (s.GamesWithCrowds == 0 || s.TotalCrowds == 0)
        return {};
    const TLanguage& language = Window().Language();
    return formatWideText(Window().Text(25313),
                          {language.FormatThousands(s.TotalCrowds),
                           language.FormatThousands(s.TotalCrowds / s.GamesWithCrowds)});
}

// Empty without cards of that kind, so the whole line then comes from CardLine.
QString TGeneralStatisticsPage::CardCount(int kind) const {
    const int cards = kind == 1 ? Stats().YellowCards : Stats().RedCards;
    return cards == 0 ? QString() : Window().Language().FormatThousands(cards);
}

// No cards picks a complete no-cards text. Otherwise the singular or plural name of the kind and
// the per-game average fill a shared text.
QString TGeneralStatisticsPage::CardLine(int kind) const {
    const auto& s = Stats();
    const int cards = kind == 1 ? s.YellowCards : s.RedCards;
    if (cards == 0)
        return Window().Text(kind == 1 ? 25317 : 25320);
    const int name = kind == 1 ? (cards == 1 ? 25314 : 25315) : (cards == 1 ? 25318 : 25319);
    return formatWideText(
        Window().Text(25316),
        {Window().Text(name), Window().Language().FormatRealTrimmed(5, 2, s.PerGame(cards))});
}

// Joins the names of withdrawn teams with commas into a singular or plural text.
QString TGeneralStatisticsPage::ExcludedLine() const {
    QStringList names;
    for (int team = 1; team <= Stats().N; ++team)
        if (Window().IsTeamWithdrawn(team))
            names << Window().TeamName(team);
    if (names.isEmpty())
        return {};
    return formatWideText(Window().Text(names.size() == 1 ? 25321 : 25322),
                          {names.join(QStringLiteral(", "))});
}

// Skips teams that ExcludedLine already names, teams with no withdrawal state and teams whose
// fromDay is 0. Each remaining team reports its matchday, state and own-goals value.
QStringList TGeneralStatisticsPage::WithdrawalLines() const {
    QStringList lines;
    for (int team = 1; team <= Stats().N; ++team) {
        const TTeamState& state = Stats().Withdrawal(team);
        if (Window().IsTeamWithdrawn(team) || state.IsNone() || state.fromDay == 0)
            continue;
        lines << formatWideText(Window().Text(25323),
                                {Window().TeamName(team), Window().MatchdayOrdinal(state.fromDay),
                                 Number(state.state), Number(state.ownGoals)});
    }
    return lines;
}

// Covers only teams with non-zero points and no withdrawal state. Deductions are shown as positive
// numbers, so -3 shows as 3, while -1 and 1 use texts without a number.
QStringList TGeneralStatisticsPage::PointsLines() const {
    QStringList lines;
    for (int team = 1; team <= Stats().N; ++team) {
        const int points = Stats().PenaltyPoints[std::size_t(team - 1)];
        if (points == 0 || !Stats().Withdrawal(team).IsNone())
            continue;
        const QString name = Window().TeamName(team);
        if (points == -1)
            lines << formatWideText(Window().Text(25324), {name});
        else if (points < -1)
            lines << formatWideText(Window().Text(25325), {Number(-points), name});
        else if (points == 1)
            lines << formatWideText(Window().Text(25326), {name});
        else
            lines << formatWideText(Window().Text(25327), {Number(points), name});
    }
    return lines;
}

// x is saved and restored at the end, and y moves past every line drawn. Blank lines between
// groups come from an advance of 2 or from an extra y += h.
void TGeneralStatisticsPage::Paint(TCanvas& canvas, int& x, int& y) {
    TStatistiquesChampionnat& w = Window();
    const auto& s = Stats();
    const int h = w.LineHeight();
    const int space = CanvasTextWidth(canvas, QStringLiteral(" "));
    const int x0 = x;
    const auto line = [&](const QString& text, int advance) {
        CanvasTextOut(canvas, x, y, text);
        w.ExtendContent(x + CanvasTextWidth(canvas, text), y + h);
        y += advance * h;
    };

    // The first pass measures captions, counts and shares over all three results, so the second
    // pass can right-align the counts at countRight.
    int captions = 0;
    int counts = 0;
    int shares = 0;
    for (int k = 1; k <= 3; ++k) {
        w.UpdateMaxWidth(canvas, captions, w.Text(resultCaptionText + k - 1));
        w.UpdateMaxWidth(canvas, counts, ResultCount(k));
        w.UpdateMaxWidth(canvas, shares, QStringLiteral(" (") + ResultShare(k) + "%)");
    }
    // Counts end at the caption column plus one space plus the widest count: captions 120, counts
    // 30 and space 4 put the right edge at x + 154.
    const int countRight = x + space + captions + counts;
    for (int k = 1; k <= 3; ++k) {
        const int row = y + (k - 1) * h;
        CanvasTextOut(canvas, x, row, w.Text(resultCaptionText + k - 1));
        CanvasTextOut(canvas, countRight - CanvasTextWidth(canvas, ResultCount(k)), row,
                      ResultCount(k));
        CanvasTextOut(canvas, countRight + space, row,
                      QStringLiteral(" (") + ResultShare(k) + "%)");
    }
    w.ExtendContent(countRight + space + shares, y + 3 * h);
    y += 3 * h;
    if (const QString postponed = PostponedLine(); !postponed.isEmpty())
        line(postponed, 1);
    y += h;
    line(GoalsLine(), 1);

    // The goal-day labels share a column as wide as the widest shown label plus one space.
    int width = 0;
    for (const bool most : {true, false})
        if (ShowsGoalDays(most))
            w.UpdateMaxWidth(canvas, width, w.Text(most ? highestGoalsText : lowestGoalsText));
    width += space;
    for (const bool most : {true, false}) {
        if (!ShowsGoalDays(most))
            continue;
        CanvasTextOut(canvas, x, y, w.Text(most ? highestGoalsText : lowestGoalsText));
        CanvasTextOut(canvas, x + width, y, GoalDaysText(most));
        w.ExtendContent(x + width + CanvasTextWidth(canvas, GoalDaysText(most)), y + h);
        y += h;
    }
    y += h;
    if (const QString missed = MissedPenaltiesLine(); !missed.isEmpty())
        line(missed + ".", 2);
    if (const QString crowds = CrowdsLine(); !crowds.isEmpty())
        line(crowds, 2);
    // Yellow and red take two rows, with counts right-aligned in a column as wide as the wider
    // count; a kind without cards starts its text at x. Three rows are used, so one blank row
    // follows.
    if (s.YellowCards > 0 || s.RedCards > 0) {
        const int width =
            std::max(CanvasTextWidth(canvas, CardCount(1)), CanvasTextWidth(canvas, CardCount(2)));
        for (int kind = 1; kind <= 2; ++kind) {
            const int row = y + (kind - 1) * h;
            const QString count = CardCount(kind);
            const int left = count.isEmpty() ? x : x + width;
            if (!count.isEmpty())
                CanvasTextOut(canvas, x + width - CanvasTextWidth(canvas, count), row, count);
            CanvasTextOut(canvas, left, row, CardLine(kind));
            w.ExtendContent(left + CanvasTextWidth(canvas, CardLine(kind)), row + h);
        }
        y += 3 * h;
    }
    if (const QString excluded = ExcludedLine(); !excluded.isEmpty())
        line(excluded, 2);
    // Each non-empty list is followed by a blank line.
    for (const QStringList& lines : {WithdrawalLines(), PointsLines()}) {
        for (const QString& text : lines)
            line(text, 1);
        if (!lines.isEmpty())
            y += h;
    }
    x = x0;
    w.ExtendContent(x, y);
}

// Class indexes follow this registration order, and the numbers passed to cell and block below
// depend on it.
void TGeneralStatisticsPage::WriteHTML() {
    TStatistiquesChampionnat& w = Window();
    for (const char* name :
         {"clsFixturesCaption", "clsFixturesNumber", "clsFixturesPercentage", "clsDrawnGame",
          "clsScoredGoals", "clsHighestLowestGoalsCaption", "clsHighestLowestGoalsNumber",
          "clsHighestLowestGoalsDay", "clsMissedPenalties", "clsCrowds", "clsCards", "clsEvicted",
          "clsScratched", "clsPoints"})
        w.AddHTMLClass(name);
    const auto c = [&](std::size_t n) { return w.HTMLClass(n); };
    const auto cell = [&](std::size_t n, const QString& text) {
        return "<td " + c(n) + ">&nbsp;" + w.EncodeHTML(text) + "&nbsp;</td>";
    };
    // Each non-empty group becomes a separate table after a paragraph break; an empty list writes
    // nothing.
    const auto block = [&](std::size_t n, const QStringList& lines) {
        if (lines.isEmpty())
            return;
        w.WriteOutput(w.ParagraphBreak() + w.TableTag());
        for (const QString& text : lines)
            w.WriteOutput("<tr>" + cell(n, text) + "</tr>");
        w.WriteOutput("</table>");
    };
    const auto single = [&](const QString& text) {
        return text.isEmpty() ? QStringList() : QStringList{text};
    };

    w.WriteOutput(w.TableTag());
    for (int k = 1; k <= 3; ++k)
        w.WriteOutput("<tr>" + cell(0, w.Text(resultCaptionText + k - 1)) +
                      cell(1, ResultCount(k)) +
                      cell(2, QStringLiteral("(") + ResultShare(k).trimmed() + "%)") + "</tr>");
    w.WriteOutput("</table>");
    block(3, single(PostponedLine()));
    // The goals table is always written because GoalsLine always returns text.
    block(4, {GoalsLine()});
    const auto& s = Stats();
    // The goal-days table opens only when the most-goals line shows; inside it, the fewest-goals
    // row is added only when it shows too.
    if (ShowsGoalDays(true)) {
        w.WriteOutput(w.ParagraphBreak() + w.TableTag());
        for (const bool most : {true, false})
            if (ShowsGoalDays(most))
                w.WriteOutput(
                    "<tr>" + cell(5, w.Text(most ? highestGoalsText : lowestGoalsText)) +
                    cell(6, Number(most ? s.MaxGoalsPerDay : s.MinGoalsPerDay)) +
                    cell(7,
                         "(" + w.MatchdayList(most ? s.MostGoalsDays : s.FewestGoalsDays) + ")") +
                    "</tr>");
        w.WriteOutput("</table>");
    }
    block(8, single(MissedPenaltiesLine()));
    block(9, single(CrowdsLine()));
    if (s.YellowCards > 0 || s.RedCards > 0) {
        QStringList cards;
        for (int kind = 1; kind <= 2; ++kind) {
            const QString count = CardCount(kind);
            // Count and text are joined with no separator, matching how Paint places the text
            // right after the count column.
            cards << (count.isEmpty() ? CardLine(kind) : count + CardLine(kind));
        }
        block(10, cards);
    }
    block(11, single(ExcludedLine()));
    block(12, WithdrawalLines());
    block(13, PointsLines());
}
