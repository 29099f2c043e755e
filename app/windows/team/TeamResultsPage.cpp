/*
 * Lays out the team's results page as one row per matchday of the page's venue (1 all, 2 home, 3
 * away): label, date, both sides with optional places, goals and remarks, or a single text for
 * exempt days, games that did not take place and excluded opponents. Rows builds these rows from
 * TTeamStatistics on each call, and Paint, WriteHTML and WriteText render the same rows to the
 * canvas, an HTML table or aligned text. After the rows come a withdrawal sentence when the team
 * withdrew, a legend of the result colours when captions are on, and sentences on the venue's
 * biggest wins and heaviest defeats.
 */
#include "TeamResultsPage.h"

#include "binding/Language.h"
#include "shell/TextFormat.h"
#include "StatistiquesEquipe.h"
#include "utilities/TextUtilities.h"
#include "windows/framework/CanvasText.h"

#include <algorithm>

namespace {
// Text identifiers read through Window().Text; the win text is followed by the draw and loss
// texts, read as winText + result - 1.
constexpr int matchdayText = 30300;
constexpr int withdrawalText = 30301;
constexpr int withdrawalNoScoreText = 30226;
constexpr int expelledText = 30302;
constexpr int exemptText = 30303;
constexpr int overturnedText = 30304;
constexpr int forfeitText = 30305;
constexpr int coloursText = 30306;
constexpr int winText = 30307;
constexpr int bestWinText = 30310;
constexpr int worstLossText = 30311;
constexpr int extremeText = 30312;
constexpr int extremeDayText = 30313;
constexpr int noFixtureText = 30315;
// A home goal count equal to this is shown with the no-fixture text instead of a score.
constexpr int noGame = -3;
// Result colours start at this ResultColor index: win 4, draw 5, loss 6.
constexpr int firstResultColour = 4;
} // namespace

bool TTeamResultsPage::PlacesShown() const {
    // Places appear only on the all-games page and only when the window's ViewLocation option is
    // on.
    return Window().ViewLocation && Venue() == 1;
}

QColor TTeamResultsPage::ResultColour(int result) const {
    // Result 0, an unscored game, is always black; results 1 to 3 take consecutive window colours,
    // which may themselves be black.
    return result == 0 ? QColor(Qt::black) : Window().ResultColor(firstResultColour + result - 1);
}

std::vector<TTeamResultsPage::Row> TTeamResultsPage::Rows(bool everyMatchday) const {
    const TTeamStatistics& s = Stats();
    const TStatistiquesEquipe& w = Window();
    std::vector<Row> rows;
    const int venue = Venue();
    for (int d = 1; d <= s.L; ++d) {
        const auto i = std::size_t(d - 1);
        const bool home = s.HomeFlags[i];
        // Unless everyMatchday is set, matchdays of the other venue and those from the withdrawal
        // matchday on are left out; WriteText asks for every matchday to size its columns over the
        // whole season.
        if (!everyMatchday && ((venue == 2 && !home) || (venue == 3 && home) ||
                               (s.IsWithdrawn() && d >= s.WithdrawalFrom[0])))
            continue;
        Row row;
        row.matchday = d;
        row.label = formatWideText(w.Text(matchdayText), {w.Ordinal(d)});
        row.date = w.Language().ShortStringDate(std::uint8_t(s.Dates[i].day),
                                                std::uint8_t(s.Dates[i].month));
        row.teamAtHome = home;
        const QString team = w.TeamName(s.Team);
        const QString opponent = w.TeamName(s.Opponents[i]);
        row.exempt = s.NoGameFlags[i];
        // Exempt days show the exempt text; a game that did not take place passes the away side's
        // name to the no-fixture text, the opponent when the team is at home, the team otherwise.
        if (row.exempt || s.Scores[i][0] == noGame) {
            row.noFixtureText = true;
            row.home = row.exempt ? w.Text(exemptText)
                                  : formatWideText(w.Text(noFixtureText), {home ? opponent : team});
            rows.push_back(row);
            continue;
        }
        // Games against an excluded opponent show only the exclusion text, even when a score is
        // stored.
        if (s.OpponentExcluded[i]) {
            row.noFixtureText = true;
            row.home = formatWideText(w.Text(expelledText), {opponent});
            rows.push_back(row);
            continue;
        }
        row.fixture = true;
        row.home = home ? team : opponent;
        row.away = home ? opponent : team;
        row.homeGoals = s.Scores[i][0];
        row.awayGoals = s.Scores[i][1];
        // A negative goal count means no score yet: the row keeps result 0, gets no remarks and
        // shows its sides in italics.
        row.scored = row.homeGoals >= 0 && row.awayGoals >= 0;
        if (row.scored) {
            const int f = home ? row.homeGoals : row.awayGoals;
            const int a = home ? row.awayGoals : row.homeGoals;
            row.result = f > a ? 1 : f == a ? 2 : 3;
            row.overturned = s.OverturnedFlags[i];
            row.forfeited = s.ForfeitFlags[i];
        }
        // Places start on matchday 2: the team's league place after the previous matchday and the
        // opponent's from NextOpponentPositions[d - 2]; on matchday 5 both are the places after
        // matchday 4.
        if (PlacesShown() && d >= 2) {
            const int own = s.LeaguePosition(1, d - 1);
            const int other = s.NextOpponentPositions[std::size_t(d - 2)];
            row.homePlace = home ? own : other;
            row.awayPlace = home ? other : own;
        }
        rows.push_back(row);
    }
    return rows;
}

QString TTeamResultsPage::WithdrawalSentence() const {
    const TTeamStatistics& s = Stats();
    if (!s.IsWithdrawn())
        return {};
    // An exclusion or a withdrawal without a score has no score to show.
    if (!s.WithdrawalHasScore())
        return formatWideText(Window().Text(withdrawalNoScoreText),
                              {Window().Ordinal(s.WithdrawalFrom[0])});
    return formatWideText(Window().Text(withdrawalText), {Window().Ordinal(s.WithdrawalFrom[0]),
                                                          QString::number(s.WithdrawalState),
                                                          QString::number(s.WithdrawalOwnScore)});
}

// The higher count comes first, whatever the venue: a 1-3 result reads 3 - 1, and a draw reads the
// same either way.
QString TTeamResultsPage::ScoreText(int matchday) const {
    const auto& score = Stats().Scores[std::size_t(matchday - 1)];
    const bool homeWon = score[0] > score[1];
    return QStringLiteral("%1 - %2")
        .arg(homeWon ? score[0] : score[1])
        .arg(homeWon ? score[1] : score[0]);
}

QString TTeamResultsPage::ExtremeGames(const std::set<int>& days) const {
    const TStatistiquesEquipe& w = Window();
    QStringList games;
    for (int d : days)
        games << formatWideText(w.Text(extremeDayText),
                                {w.TeamName(Stats().Opponents[std::size_t(d - 1)]), w.Ordinal(d)});
    return games.join(QStringLiteral(", "));
}

QString TTeamResultsPage::ExtremeSentence(const std::set<int>& days) const {
    if (days.empty())
        return {};
    // Every day in the set shares one score, so the first day gives it.
    return formatWideText(Window().Text(extremeText),
                          {ScoreText(*days.begin()), ExtremeGames(days)});
}

void TTeamResultsPage::Paint(TCanvas& canvas, int& x, int& y) {
    TStatistiquesEquipe& w = Window();
    const TTeamStatistics& s = Stats();
    const int lh = w.LineHeight();
    const int sw = w.SpaceWidth;
    const std::vector<Row> rows = Rows();
    // The widest of one column's texts over all rows, in canvas units.
    const auto widest = [&](auto text) {
        int width = 0;
        for (const Row& row : rows)
            width = std::max(width, CanvasTextWidth(canvas, text(row)));
        return width;
    };
    const auto placeText = [](int place) {
        return place > 0 ? QStringLiteral(" (%1) ").arg(place) : QString();
    };
    const auto style = [&](const QColor& colour, bool italic) {
        canvas.SetFontColor(colour);
        canvas.SetFontStyle(false, italic, false, false);
    };
    const auto rowY = [&](std::size_t r) { return y + int(r) * lh; };

    // Matchday labels, right-aligned.
    int column = x + widest([](const Row& row) { return row.label; });
    // Labels are right-aligned, so column is first moved to the right edge of the widest label.
    canvas.SetTextAlignment(TCanvas::AlignRight | TCanvas::AlignTop);
    for (std::size_t r = 0; r < rows.size(); ++r)
        CanvasTextOut(canvas, column, rowY(r), rows[r].label);
    canvas.SetTextAlignment(TCanvas::AlignLeft | TCanvas::AlignTop);
    // Dates start two spaces past the labels; exempt rows draw no date but their date still counts
    // toward the column width.
    column += 2 * sw;
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (!rows[r].exempt)
            CanvasTextOut(canvas, column, rowY(r), rows[r].date);
    column += 2 * sw + widest([](const Row& row) { return row.date; });

    // Both sides with their places, the team's name in its result's colour.
    int right = column;
    // Paints one side column. A no-fixture row's single text is drawn once, in the home pass and
    // in italics, and widens only right, so it never pushes the dash or away column; other rows
    // colour the team's own name by its result and italicize unscored games.
    const auto side = [&](bool homeSide) {
        int width = 0;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const Row& row = rows[r];
            const QString& name = homeSide ? row.home : row.away;
            if (row.noFixtureText) {
                if (homeSide) {
                    style(Qt::black, true);
                    CanvasTextOut(canvas, column, rowY(r), name);
                    right = std::max(right, column + CanvasTextWidth(canvas, name));
                    style(Qt::black, false);
                }
                continue;
            }
            const bool team = row.teamAtHome == homeSide;
            style(team ? ResultColour(row.result) : QColor(Qt::black), !row.scored);
            CanvasTextOut(canvas, column, rowY(r), name);
            width = std::max(width, CanvasTextWidth(canvas, name));
        }
        style(Qt::black, false);
        // column moves past the names and, when places show, past the place column, so the dash
        // and the away side follow on.
        column += width;
        if (PlacesShown()) {
            const int placeWidth = widest([&](const Row& row) {
                return placeText(homeSide ? row.homePlace : row.awayPlace);
            });
            for (std::size_t r = 0; r < rows.size(); ++r)
                CanvasTextOut(canvas, column, rowY(r),
                              placeText(homeSide ? rows[r].homePlace : rows[r].awayPlace));
            column += placeWidth;
        }
    };
    side(true);
    const QString dash = QStringLiteral(" - ");
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (rows[r].fixture)
            CanvasTextOut(canvas, column, rowY(r), dash);
    column += CanvasTextWidth(canvas, dash);
    side(false);

    // Goals right-aligned in their columns, then the remarks.
    for (const bool homeGoals : {true, false}) {
        // Each goal column ends at its right edge: column moves by a space plus the widest count
        // there, and counts are drawn right-aligned to it.
        column += sw + widest([&](const Row& row) {
                      return row.scored ? QString::number(homeGoals ? row.homeGoals : row.awayGoals)
                                        : QString();
                  });
        canvas.SetTextAlignment(TCanvas::AlignRight | TCanvas::AlignTop);
        for (std::size_t r = 0; r < rows.size(); ++r)
            if (rows[r].fixture && rows[r].scored)
                CanvasTextOut(canvas, column, rowY(r),
                              QString::number(homeGoals ? rows[r].homeGoals : rows[r].awayGoals));
        canvas.SetTextAlignment(TCanvas::AlignLeft | TCanvas::AlignTop);
    }
    column += sw;
    // Remarks are written only for scored fixtures; every row still widens right by its remark
    // text.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const Row& row = rows[r];
        QStringList remarks;
        if (row.fixture && row.scored && row.overturned)
            remarks << w.Text(overturnedText);
        if (row.fixture && row.scored && row.forfeited)
            remarks << w.Text(forfeitText);
        const QString text = remarks.join(QLatin1Char(' '));
        CanvasTextOut(canvas, column, rowY(r), text);
        right = std::max(right, column + CanvasTextWidth(canvas, text));
    }
    right = std::max(right, column);
    std::size_t used = rows.size();
    // The withdrawal sentence goes one blank row below the table at the left margin; used counts
    // that blank row and the sentence.
    if (s.IsWithdrawn()) {
        const QString sentence = WithdrawalSentence();
        style(Qt::black, true);
        CanvasTextOut(canvas, w.Margin(), rowY(used + 1), sentence);
        right = std::max(right, w.Margin() + CanvasTextWidth(canvas, sentence));
        style(Qt::black, false);
        used += 2;
    }
    // The content reaches the last used row, then y moves one more line to leave a gap before the
    // legend.
    w.ExtendContent(right, rowY(used));
    y += int(used + 1) * lh;
    x = w.Margin();

    // The legend of the colours that are not black.
    std::vector<int> colours;
    // Only results whose colour is not black get a legend line; with all three black, or captions
    // off, the legend is left out.
    for (int result = 1; result <= 3; ++result)
        if (ResultColour(result) != QColor(Qt::black))
            colours.push_back(result);
    if (w.ViewCaption && !colours.empty()) {
        canvas.SetFontStyle(false, false, true, false);
        CanvasTextOut(canvas, x, y, w.Text(coloursText));
        canvas.SetFontStyle(false, false, false, false);
        y += lh;
        for (int result : colours) {
            style(ResultColour(result), false);
            const QString text = w.Text(winText + result - 1);
            CanvasTextOut(canvas, x + 2 * sw, y, text);
            w.ExtendContent(x + 2 * sw + CanvasTextWidth(canvas, text), y + lh);
            y += lh;
        }
        style(Qt::black, false);
        y += lh;
    }

    // Best win and worst loss, their sentences aligned.
    const auto v = std::size_t(Venue() - 1);
    const QString best = ExtremeSentence(s.BiggestWinDays[v]);
    const QString worst = ExtremeSentence(s.HeaviestDefeatDays[v]);
    // Both labels take the width of the wider one actually shown, so the two sentences start in
    // one column.
    int labelWidth = 0;
    if (!best.isEmpty())
        labelWidth = CanvasTextWidth(canvas, w.Text(bestWinText));
    if (!worst.isEmpty())
        labelWidth = std::max(labelWidth, CanvasTextWidth(canvas, w.Text(worstLossText)));
    for (const auto& [text, label] :
         {std::pair{best, bestWinText}, std::pair{worst, worstLossText}}) {
        if (text.isEmpty())
            continue;
        CanvasTextOut(canvas, x, y, w.Text(label));
        CanvasTextOut(canvas, x + labelWidth, y, text);
        w.ExtendContent(x + labelWidth + CanvasTextWidth(canvas, text), y + lh);
        y += lh;
    }
    // One blank line follows the extremes only when at least one was written.
    if (!best.isEmpty() || !worst.isEmpty())
        y += lh;
    w.ExtendContent(x, y);
}

void TTeamResultsPage::WriteHTML() {
    TStatistiquesEquipe& w = Window();
    const TTeamStatistics& s = Stats();
    // HTML class indices used below follow this registration order: 0 day, 1 date, 2 to 4 team
    // win, tie and loss, 5 unscored, 6 opponent, 7 exempt, 8 and 9 goals, 10 and 11 remarks, 12
    // withdrawal, 13 to 16 legend, 17 to 22 extremes, 23 place.
    for (const char* cls : {"clsDay",
                            "clsDate",
                            "clsTeamWin",
                            "clsTeamTie",
                            "clsTeamLoss",
                            "clsTeamPostponed",
                            "clsTeamOpponent",
                            "clsTeamExempt",
                            "clsFixtureHome",
                            "clsFixtureAway",
                            "clsFixtureOverturned",
                            "clsFixtureWithdrawal",
                            "clsGeneralWithdrawal",
                            "clsCaptionTeamTitle",
                            "clsCaptionTeamWin",
                            "clsCaptionTeamTie",
                            "clsCaptionTeamLoss",
                            "clsHighestWinTitle",
                            "clsHighestWinFixture",
                            "clsHighestWinDay",
                            "clsHighestLossTitle",
                            "clsHighestLossFixture",
                            "clsHighestLossDay",
                            "clsPlace"})
        w.AddHTMLClass(cls);
    const auto cell = [&](std::size_t cls, const QString& text) {
        return "<td " + w.HTMLClass(cls) + ">&nbsp;" + w.EncodeHTML(text) + "&nbsp;</td>";
    };
    const auto emptyCell = [&](std::size_t cls) {
        return "<td " + w.HTMLClass(cls) + ">&nbsp;</td>";
    };
    const auto placeCell = [&](int place) {
        return place > 0 ? cell(23, QStringLiteral("(%1)").arg(place)) : emptyCell(23);
    };
    w.WriteOutput(w.TableTag());
    for (const Row& row : Rows()) {
        std::string line = "<tr>" + cell(0, row.label) + cell(1, row.date);
        // The team's cell takes class 1 + result (2 win, 3 draw, 4 loss), or 5 when unscored; the
        // opponent's cell takes 6, or 5 when unscored.
        const auto teamClass = [&row]() -> std::size_t {
            return row.scored ? std::size_t(1 + row.result) : 5;
        };
        const std::size_t opponentClass = row.scored ? 6 : 5;
        // A no-fixture row puts its text in the home cell and an empty cell of the same class on
        // the away side, so every row has the same number of cells.
        if (row.noFixtureText) {
            line += cell(7, row.home);
        } else {
            line += cell(row.teamAtHome ? teamClass() : opponentClass, row.home);
        }
        if (PlacesShown())
            line += placeCell(row.homePlace);
        if (row.noFixtureText)
            line += cell(7, QString());
        else
            line += cell(row.teamAtHome ? opponentClass : teamClass(), row.away);
        if (PlacesShown())
            line += placeCell(row.awayPlace);
        // Unscored and no-fixture rows get empty goal cells, keeping the columns aligned.
        if (!row.fixture || !row.scored)
            line += emptyCell(8) + emptyCell(9);
        else
            line +=
                cell(8, QString::number(row.homeGoals)) + cell(9, QString::number(row.awayGoals));
        const bool remarks = row.fixture && row.scored;
        line += remarks && row.overturned ? cell(10, w.Text(overturnedText)) : emptyCell(10);
        line += remarks && row.forfeited ? cell(11, w.Text(forfeitText)) : emptyCell(11);
        w.WriteOutput(line + "</tr>");
    }
    w.WriteOutput("</table>");
    if (s.IsWithdrawn())
        w.WriteOutput(w.ParagraphBreak() + w.TableTag() + "<tr><td " + w.HTMLClass(12) + ">&nbsp;" +
                      w.EncodeHTML(WithdrawalSentence()) + "</td></tr></table>");
    // Unlike Paint, the legend table and its title are written whenever captions are on, even if
    // every result colour is black.
    if (w.ViewCaption) {
        w.WriteOutput(w.ParagraphBreak() + w.TableTag() + "<tr><td " + w.HTMLClass(13) + ">&nbsp;" +
                      w.EncodeHTML(w.Text(coloursText)) + "</td></tr>");
        // Legend rows take classes 14 to 16 for win, draw and loss.
        for (int result = 1; result <= 3; ++result)
            if (ResultColour(result) != QColor(Qt::black))
                w.WriteOutput("<tr><td " + w.HTMLClass(std::size_t(13 + result)) +
                              ">&nbsp;&nbsp;&nbsp;" + w.EncodeHTML(w.Text(winText + result - 1)) +
                              "&nbsp;</td></tr>");
        w.WriteOutput("</table>");
    }
    const auto v = std::size_t(Venue() - 1);
    bool opened = false;
    // Win rows use classes 17 to 19, defeat rows 20 to 22; the table opens on the first non-empty
    // set, so no table is written when both are empty, and the games text gets an empty first
    // argument because the score has its own cell.
    for (const auto& [days, label, firstClass] :
         {std::tuple{&s.BiggestWinDays[v], bestWinText, std::size_t(17)},
          std::tuple{&s.HeaviestDefeatDays[v], worstLossText, std::size_t(20)}}) {
        if (days->empty())
            continue;
        if (!opened)
            w.WriteOutput(w.ParagraphBreak() + w.TableTag());
        opened = true;
        // The score of the first game in its cell, the games in the next one.
        w.WriteOutput("<tr>" + cell(firstClass, w.Text(label)) +
                      cell(firstClass + 1, ScoreText(*days->begin())) +
                      cell(firstClass + 2,
                           formatWideText(w.Text(extremeText), {QString(), ExtremeGames(*days)})) +
                      "</tr>");
    }
    if (opened)
        w.WriteOutput("</table>");
}

void TTeamResultsPage::WriteText() {
    TStatistiquesEquipe& w = Window();
    const TTeamStatistics& s = Stats();
    // The columns are as wide as every played matchday needs, whatever the
    // venue listed.
    const std::vector<Row> rows = Rows();
    const std::vector<Row> season = Rows(true);
    // Widths are character counts, narrowed to the std::uint8_t SpacePadding takes.
    const auto widest = [&](auto text) {
        int width = 0;
        for (const Row& row : season)
            width = std::max(width, int(text(row).size()));
        return std::uint8_t(width);
    };
    const auto place = [](int value) {
        return value > 0 ? QStringLiteral("(%1)").arg(value) : QString();
    };
    const auto goals = [](const Row& row, bool home) {
        return row.fixture && row.scored ? QString::number(home ? row.homeGoals : row.awayGoals)
                                         : QString();
    };
    const std::uint8_t labelWidth = widest([](const Row& row) { return row.label; });
    const std::uint8_t homeWidth = widest([](const Row& row) { return row.home; });
    const std::uint8_t awayWidth = widest([](const Row& row) { return row.away; });
    const std::uint8_t homePlaceWidth =
        widest([&](const Row& row) { return place(row.homePlace); });
    const std::uint8_t awayPlaceWidth =
        widest([&](const Row& row) { return place(row.awayPlace); });
    const std::uint8_t homeGoalsWidth = widest([&](const Row& row) { return goals(row, true); });
    const std::uint8_t awayGoalsWidth = widest([&](const Row& row) { return goals(row, false); });
    for (const Row& row : rows) {
        // Labels, places and goals are padded on the left and so right-aligned; team names are
        // padded on the right so the next column lines up.
        QString line = SpacePadding(labelWidth, row.label) + row.label + QLatin1Char(' ') +
                       row.date + QLatin1Char(' ') + row.home + SpacePadding(homeWidth, row.home);
        if (PlacesShown())
            line += QLatin1Char(' ') + SpacePadding(homePlaceWidth, place(row.homePlace)) +
                    place(row.homePlace);
        line += QLatin1Char(' ') + row.away + SpacePadding(awayWidth, row.away);
        if (PlacesShown())
            line += QLatin1Char(' ') + SpacePadding(awayPlaceWidth, place(row.awayPlace)) +
                    place(row.awayPlace);
        // Unscored and no-fixture rows end after the away name, with no goals and no remarks.
        if (row.fixture && row.scored) {
            line += QLatin1Char(' ') + SpacePadding(homeGoalsWidth, goals(row, true)) +
                    goals(row, true) + QLatin1Char(' ') +
                    SpacePadding(awayGoalsWidth, goals(row, false)) + goals(row, false);
            if (row.overturned)
                line += QLatin1Char(' ') + w.Text(overturnedText);
            if (row.forfeited)
                line += QLatin1Char(' ') + w.Text(forfeitText);
        }
        w.WriteTextLine(line);
    }
    if (s.IsWithdrawn())
        w.WriteTextLine(WithdrawalSentence());
    const auto v = std::size_t(Venue() - 1);
    const QString best = ExtremeSentence(s.BiggestWinDays[v]);
    const QString worst = ExtremeSentence(s.HeaviestDefeatDays[v]);
    // A blank line separates the extremes from the rows only when there is at least one to write.
    if (!best.isEmpty() || !worst.isEmpty())
        w.WriteTextLine(QString());
    if (!best.isEmpty())
        w.WriteTextLine(w.Text(bestWinText) + best);
    if (!worst.isEmpty())
        w.WriteTextLine(w.Text(worstLossText) + worst);
}
