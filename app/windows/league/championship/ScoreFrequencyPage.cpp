/*
 * Shows how often each score occurred, counted by ScoreCount(home, away). With the home/away
 * option the counts form a grid of home against away goals; otherwise they form a chart of scores
 * without the venue. Both layouts are followed by the biggest wins for all games, home wins and
 * away wins (venues 1..3), with their games listed per matchday. ValueText turns every count into
 * either the plain number or a share of the games played. Paint and WriteHTML make the same choice
 * between the two layouts and then both add the records.
 */
#include "ScoreFrequencyPage.h"

#include "binding/Language.h"
#include "binding/PrmSoftwareBase.h"
#include "ChampionshipChart.h"
#include "StatistiquesChampionnat.h"
#include "windows/framework/CanvasText.h"
#include "windows/framework/ColorRef.h"

#include <algorithm>
#include <limits>

namespace {
// The grid covers 0..goals-1 goals on each side. Beyond it only HighScoreGames is shown, as "other
// results".
constexpr int goals = TChampionshipStatistics::FrequencyGoals;
constexpr int otherResultsText = 26400;
constexpr int firstVenueText = 26401; // all games, at home, away
constexpr int resultColourGroup = 2;
constexpr int winColourItem = 4; // then draw and defeat
} // namespace

// This is N / 2 games per matchday times L, minus postponed games, floored at 0. For example, N =
// 20, L = 38 and 3 postponed games give 377. With an odd N, the integer division drops the team
// without a game.
int TScoreFrequencyPage::GamesPlayed() const {
    const TChampionshipStatistics& s = Stats();
    return std::max(0, s.N / 2 * s.L - s.PostponedGames);
}

QString TScoreFrequencyPage::ValueText(int count) const {
    if (!Window().PercentOption)
        return QString::number(count);
    return Window().Language().FormatRealTrimmed(
        6, 2, TChampionshipStatistics::Percentage(count, GamesPlayed()));
}

// A draw has a single cell. Any other score adds both orientations, so 2-1 counts home 2-1 and
// away 1-2 together.
int TScoreFrequencyPage::Combined(int winner, int loser) const {
    const TChampionshipStatistics& s = Stats();
    return winner == loser ? s.ScoreCount(winner, winner)
                           : s.ScoreCount(winner, loser) + s.ScoreCount(loser, winner);
}

// The winner starts at 1, so 0-0 is left out, and the loser runs up to the winner: 1-0, 1-1, 2-0,
// 2-1, 2-2... Only trailing zero counts are trimmed. Zeros in the middle stay: PaintChart skips
// them, while WriteListHTML lists them.
std::vector<TScoreFrequencyPage::Score> TScoreFrequencyPage::ScoresUpToLast() const {
    std::vector<Score> scores;
    for (int winner = 1; winner < goals; ++winner)
        for (int loser = 0; loser <= winner; ++loser)
            scores.push_back({winner, loser, Combined(winner, loser)});
    while (!scores.empty() && scores.back().count == 0)
        scores.pop_back();
    return scores;
}

// venue is 1..3 and indexes BiggestWin at venue - 1. The games of the matchday keep the order of
// the record's game list.
QString TScoreFrequencyPage::RecordGames(int venue, int matchday) const {
    const TStatistiquesChampionnat& w = Window();
    QStringList games;
    for (const auto& game : Stats().BiggestWin[std::size_t(venue - 1)].games)
        if (game.matchday == matchday)
            games << w.TeamName(game.winner) + QStringLiteral(" - ") + w.TeamName(game.loser);
    return games.join(QStringLiteral(", "));
}

void TScoreFrequencyPage::Paint(TCanvas& canvas, int&, int& y) {
    if (Window().HomeAwayOption)
        PaintGrid(canvas, y);
    else
        PaintChart(canvas, y);
    PaintBestResults(canvas, y);
}

void TScoreFrequencyPage::PaintGrid(TCanvas& canvas, int& y) {
    TStatistiquesChampionnat& w = Window();
    const TChampionshipStatistics& s = Stats();
    const QFont plain = canvas.Font();
    QFont bold = plain;
    bold.setBold(true);
    const int space = CanvasTextWidth(canvas, QStringLiteral(" "));
    const int lh = w.LineHeight();
    canvas.SetFont(bold);
    // Row labels 0..goals-1 are measured in bold. Each cell is at least as wide as a label and as
    // wide as the widest value in any cell, so the header and every value fit.
    int labelWidth = 0;
    for (int n = 0; n < goals; ++n)
        w.UpdateMaxWidth(canvas, labelWidth, QString::number(n));
    canvas.SetFont(plain);
    int cellWidth = labelWidth;
    for (int h = 0; h < goals; ++h)
        for (int a = 0; a < goals; ++a)
            w.UpdateMaxWidth(canvas, cellWidth, ValueText(s.ScoreCount(h, a)));
    const int margin = w.Margin();
    const int x0 = margin + labelWidth + space;
    // Columns are cellWidth + space apart. Text is right-aligned on each column's right edge.
    const auto cellRight = [&](int a) { return x0 + a * (cellWidth + space) + cellWidth; };
    canvas.SetTextAlignment(TCanvas::AlignRight);
    canvas.SetFont(bold);
    for (int a = 0; a < goals; ++a)
        CanvasTextOut(canvas, cellRight(a), y, QString::number(a));
    const TPrmSoftwareBase& settings = w.Settings();
    for (int h = 0; h < goals; ++h) {
        const int rowY = y + (h + 1) * lh;
        canvas.SetFont(bold);
        canvas.SetFontColor(Qt::black);
        CanvasTextOut(canvas, margin + labelWidth, rowY, QString::number(h));
        canvas.SetFont(plain);
        for (int a = 0; a < goals; ++a) {
            // More home goals uses the win colour, equal goals the draw colour, and fewer the
            // defeat colour (items 4, 5 and 6 of the result colour group).
            const int item = h > a ? winColourItem : h == a ? winColourItem + 1 : winColourItem + 2;
            canvas.SetFontColor(ColorRefToQColor(settings.GetColor(resultColourGroup, item)));
            CanvasTextOut(canvas, cellRight(a), rowY, ValueText(s.ScoreCount(h, a)));
        }
    }
    // y moves down a fixed ten line heights, past the header row and the grid rows.
    y += 10 * lh;
    canvas.SetFontColor(Qt::black);
    canvas.SetTextAlignment(TCanvas::AlignLeft);
    w.ExtendContent(cellRight(goals - 1), y);
    // The line for scores beyond the grid, and its blank line after it, appear only when such
    // games exist.
    if (s.HighScoreGames != 0) {
        const QString other = w.Text(otherResultsText) + ValueText(s.HighScoreGames);
        CanvasTextOut(canvas, margin, y, other);
        w.ExtendContent(margin + CanvasTextWidth(canvas, other), y + lh);
        y += 2 * lh;
    }
    w.ExtendContent(0, y);
}

void TScoreFrequencyPage::PaintChart(TCanvas& canvas, int& y) {
    TStatistiquesChampionnat& w = Window();
    const TChampionshipStatistics& s = Stats();
    std::vector<TChaine> labels;
    TChartValues values;
    const auto add = [&](const QString& label, int count) {
        labels.push_back({label, {}, 1, 0});
        values.push_back(count);
    };
    // The chart order is 0-0 first, if it occurred, then every non-zero venue-less score, then the
    // "other results" bucket.
    if (s.ScoreCount(0, 0) != 0)
        add(QStringLiteral("0 - 0"), s.ScoreCount(0, 0));
    for (const Score& score : ScoresUpToLast())
        if (score.count != 0)
            add(QStringLiteral("%1 - %2").arg(score.winner).arg(score.loser), score.count);
    if (s.HighScoreGames != 0)
        add(w.Text(otherResultsText), s.HighScoreGames);
    TChampionshipChartSetUp setUp;
    setUp.pictureSwitchOn = true;
    setUp.percentages = true;
    setUp.step = TChampionshipChartSetUp::Step::Two;
    DrawChampionshipChart(w, canvas, labels, values, setUp, y);
}

void TScoreFrequencyPage::PaintBestResults(TCanvas& canvas, int& y) {
    TStatistiquesChampionnat& w = Window();
    const auto& records = Stats().BiggestWin;
    w.UseBodyFont(canvas);
    canvas.SetTextAlignment(TCanvas::AlignLeft);
    const int margin = w.Margin();
    const int lh = w.LineHeight();
    bool any = false;
    for (int venue = 1; venue <= 3; ++venue) {
        const auto& record = records[std::size_t(venue - 1)];
        if (!record.held)
            continue;
        // Records that are held are separated by one blank line.
        if (any)
            y += lh;
        const QString score =
            QStringLiteral("%1 - %2").arg(record.winnerGoals).arg(record.loserGoals);
        const QString caption = w.Text(firstVenueText + venue - 1);
        int captionWidth = CanvasTextWidth(canvas, caption);
        // For home and away records, the caption column is as wide as the wider of the two
        // captions when both records are held, so their scores line up. For example, captions 50
        // and 40 pixels wide put both scores at margin + 50. The all-games record puts its score
        // right after its caption, separated by a space.
        if (venue > 1) {
            const int other = venue == 2 ? 3 : 2;
            if (records[std::size_t(other - 1)].held)
                captionWidth = std::max(
                    captionWidth, CanvasTextWidth(canvas, w.Text(firstVenueText + other - 1)));
        }
        const QString heading = venue == 1 ? caption + QStringLiteral(" ") + score : caption;
        CanvasTextOut(canvas, margin, y, heading);
        int right = margin + CanvasTextWidth(canvas, heading);
        if (venue > 1) {
            CanvasTextOut(canvas, margin + captionWidth, y, score);
            right = margin + captionWidth + CanvasTextWidth(canvas, score);
        }
        w.ExtendContent(right, y + lh);
        y += lh;
        // Each matchday of the record gets its own line, indented twice the margin, naming the
        // games played at that score.
        for (const int matchday : record.Matchdays()) {
            const QString line =
                w.DayText(matchday) + QStringLiteral(": ") + RecordGames(venue, matchday);
            CanvasTextOut(canvas, 2 * margin, y, line);
            w.ExtendContent(2 * margin + CanvasTextWidth(canvas, line), y + lh);
            y += lh;
        }
        any = true;
    }
    // The closing blank line appears only if at least one record was drawn.
    if (any)
        y += lh;
    w.ExtendContent(0, y);
}

// Class indices are used as follows: 0..3 for the record header, 4..5 for its game lines, 6..8 for
// score cells, 9..11 for list counts (plain, highest, lowest), 12..14 for grid win, draw and
// defeat cells, and 15 for the other-results line.
void TScoreFrequencyPage::WriteHTML() {
    TStatistiquesChampionnat& w = Window();
    for (const char* name :
         {"clsHighestFixtureTitleCaption", "clsHighestFixtureTitleGoalHome",
          "clsHighestFixtureTitleGoalMinus", "clsHighestFixtureTitleGoalAway",
          "clsHighestFixtureDay", "clsHighestFixtureGame", "clsGoalHome", "clsGoalMinus",
          "clsGoalAway", "clsGamesNumber", "clsGamesNumberMax", "clsGamesNumberMin",
          "clsGamesNumberWin", "clsGamesNumberTie", "clsGamesNumberLoss", "clsGamesOtherNumber"})
        w.AddHTMLClass(name);
    if (w.HomeAwayOption)
        WriteGridHTML();
    else
        WriteListHTML();
    const auto cls = [&](std::size_t i) { return w.HTMLClass(i); };
    for (int venue = 1; venue <= 3; ++venue) {
        const auto& record = Stats().BiggestWin[std::size_t(venue - 1)];
        if (!record.held)
            continue;
        w.WriteOutput(w.ParagraphBreak() + w.TableTag() + "<tr><td " + cls(0) + ">" +
                      w.EncodeHTML(w.Text(firstVenueText + venue - 1)) + "</td><td " + cls(1) +
                      ">&nbsp;" + std::to_string(record.winnerGoals) + "&nbsp;</td><td " + cls(2) +
                      ">-</td><td " + cls(3) + ">" + std::to_string(record.loserGoals) +
                      "</td></tr></table>");
        w.WriteOutput("<br />" + w.TableTag());
        for (const int matchday : record.Matchdays())
            w.WriteOutput("<tr><td " + cls(4) + ">&nbsp;" + w.EncodeHTML(w.DayText(matchday)) +
                          ":&nbsp;</td><td " + cls(5) + ">&nbsp;" +
                          w.EncodeHTML(RecordGames(venue, matchday)) + "&nbsp;</td></tr>");
        w.WriteOutput("</table>");
    }
}

void TScoreFrequencyPage::WriteGridHTML() {
    TStatistiquesChampionnat& w = Window();
    const TChampionshipStatistics& s = Stats();
    const auto cls = [&](std::size_t i) { return w.HTMLClass(i); };
    const std::string percent = w.PercentOption ? "%" : "";
    w.WriteOutput("<center>" + w.TableTag() + "<tr><td " + cls(6) + ">&nbsp;</td>");
    for (int a = 0; a < goals; ++a)
        w.WriteOutput("<td " + cls(8) + ">&nbsp;" + std::to_string(a) + "&nbsp;</td>");
    w.WriteOutput("</tr>");
    for (int h = 0; h < goals; ++h) {
        std::string row = "<tr><td " + cls(6) + ">&nbsp;" + std::to_string(h) + "&nbsp;</td>";
        // An away score below the home score is a home win (class 12), equal is a draw (13), and
        // above is a defeat (14), matching the screen colours.
        for (int a = 0; a < goals; ++a)
            row += "<td " +
                   cls(a < h    ? 12
                       : a == h ? 13
                                : 14) +
                   ">&nbsp;" + w.EncodeHTML(ValueText(s.ScoreCount(h, a))) + percent +
                   "&nbsp;</td>";
        w.WriteOutput(row + " </tr>");
    }
    w.WriteOutput("</table></center>");
    if (s.HighScoreGames != 0)
        w.WriteOutput(w.ParagraphBreak() + w.TableTag() + "<tr><td " + cls(15) + ">&nbsp;" +
                      w.EncodeHTML(w.Text(otherResultsText) + ValueText(s.HighScoreGames)) +
                      "</td></tr></table>");
}

void TScoreFrequencyPage::WriteListHTML() {
    TStatistiquesChampionnat& w = Window();
    const auto cls = [&](std::size_t i) { return w.HTMLClass(i); };
    const std::string percent = w.PercentOption ? "%" : "";
    const auto scoreCells = [&](int k, int l) {
        return "<tr><td " + cls(6) + ">&nbsp;" + std::to_string(k) + "&nbsp;</td><td " + cls(7) +
               ">-</td><td " + cls(8) + ">&nbsp;" + std::to_string(l) + "&nbsp;</td>";
    };
    w.WriteOutput(w.TableTag() + scoreCells(0, 0) + "<td " + cls(9) + ">&nbsp;" +
                  w.EncodeHTML(ValueText(Stats().ScoreCount(0, 0))) + "&nbsp;</td></tr>");
    const std::vector<Score> scores = ScoresUpToLast();
    // hi and lo run over the counts from ScoresUpToLast, zeros in the middle included, with 0-0
    // left out. If every count is equal, every row gets class 10, because the highest-count test
    // comes first.
    int hi = 0;
    int lo = std::numeric_limits<int>::max();
    for (const Score& score : scores) {
        hi = std::max(hi, score.count);
        lo = std::min(lo, score.count);
    }
    for (const Score& score : scores)
        w.WriteOutput(scoreCells(score.winner, score.loser) + "<td " +
                      cls(score.count == hi   ? 10
                          : score.count == lo ? 11
                                              : 9) +
                      ">&nbsp;" + w.EncodeHTML(ValueText(score.count)) + percent +
                      "&nbsp;</td></tr>");
    w.WriteOutput("</table>");
}
