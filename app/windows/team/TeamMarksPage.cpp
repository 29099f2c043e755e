/*
 * Builds the marks page of the team window as a chart, an HTML table or plain text. Rows() is the
 * single filter of marked games that all three outputs share, so the chart bars, table rows and
 * text lines list the same matchdays. Each output first checks MarkedGames for the venue and
 * writes only the no-mark text when it is zero. AverageText supplies the closing average, shown
 * over MaxMark, for each output.
 */
#include "TeamMarksPage.h"

#include "binding/Language.h"
#include "StatistiquesEquipe.h"
#include "TeamChart.h"
#include "utilities/TextUtilities.h"
#include "windows/framework/CanvasText.h"
#include "windows/framework/WindowChart.h"

#include <algorithm>

namespace {
constexpr int matchdayText = 30300;
constexpr int averageText = 30700;
constexpr int noMarkText = 30701;
} // namespace

std::vector<TTeamMarksPage::Row> TTeamMarksPage::Rows() const {
    const TStatistiquesEquipe& w = Window();
    const TTeamStatistics& s = Stats();
    std::vector<Row> rows;
    // Walks the played matchdays 1 to L. It skips games outside the venue, games from the
    // withdrawal matchday on for a withdrawn team, games flagged as no game, games against an
    // excluded opponent, and games whose mark is one above MaxMark.
    for (int d = 1; d <= s.L; ++d) {
        const auto i = std::size_t(d - 1);
        if (!InVenue(d) || (s.IsWithdrawn() && d >= s.WithdrawalFrom[0]) || s.NoGameFlags[i] ||
            s.OpponentExcluded[i] || s.GameMarks[i] == s.MaxMark + 1)
            continue;
        Row row;
        // Assigning through the base reference fills the inherited game fields from Game(),
        // leaving mark and markText to be set below.
        static_cast<TTeamGame&>(row) = Game(matchdayText, d);
        row.mark = s.GameMarks[i];
        row.markText = w.Language().FormatRealTrimmed(5, 2, row.mark);
        rows.push_back(row);
    }
    return rows;
}

QString TTeamMarksPage::AverageText() const {
    const TTeamStatistics& s = Stats();
    // The venue's average is formatted by the language and followed by a slash and MaxMark, so
    // MaxMark 10 ends the text in "/10".
    return Window().Language().FormatRealTrimmed(5, 2,
                                                 s.AverageGameMark[std::size_t(Venue() - 1)]) +
           QStringLiteral("/%1").arg(s.MaxMark);
}

void TTeamMarksPage::Paint(TCanvas& canvas, int& x, int& y) {
    TStatistiquesEquipe& w = Window();
    const TTeamStatistics& s = Stats();
    const int lh = w.LineHeight();
    if (s.MarkedGames[std::size_t(Venue() - 1)] == 0) {
        PaintNone(canvas, x, y, noMarkText);
        return;
    }
    std::vector<TChaine> labels;
    TChartValues values;
    for (const Row& row : Rows()) {
        TChaine label;
        // Each bar is labelled with the opponent, which is the away team when the team played at
        // home.
        label.Text = row.teamAtHome ? row.away : row.home;
        // A label is bold only on venue 1 and only for games the team hosted.
        label.Bold = Venue() == 1 && row.teamAtHome ? 1 : 0;
        labels.push_back(label);
        values.push_back(row.mark);
    }
    TTeamChartStyle style;
    style.graphOptions = true;
    style.resultColours = true;
    style.realMaximum = s.MaxMark;
    // The axis spans the full mark scale rather than the highest mark given. MaxMark 20 gives an
    // increment of 2.
    TAxe axis = LineHeightAxis(w.LineHeight(), s.MaxMark);
    axis.YIncrement = s.MaxMark / 10;
    DrawTeamChart(w, canvas, labels, values, axis, style, y);
    w.UseBodyFont(canvas);
    x = w.Margin();
    canvas.SetFontStyle(false, false, true, false);
    CanvasTextOut(canvas, x, y, w.Text(averageText));
    x += CanvasTextWidth(canvas, w.Text(averageText)) + w.SpaceWidth;
    canvas.SetFontStyle(false, false, false, false);
    CanvasTextOut(canvas, x, y, AverageText());
    w.ExtendContent(x + CanvasTextWidth(canvas, AverageText()), y + lh);
    y += 2 * lh;
    w.ExtendContent(x, y);
}

void TTeamMarksPage::WriteHTML() {
    TStatistiquesEquipe& w = Window();
    const TTeamStatistics& s = Stats();
    AddHTMLClasses({"clsDay", "clsTeamGet", "clsTeamOpponent", "clsTeamSeparator", "clsMarkHighest",
                    "clsMarkLowest", "clsMark", "clsAverageMarkCaption", "clsAverageMarkNumber",
                    "clsMarkNone"});
    const auto cell = [&](std::size_t cls, const QString& text) {
        return "<td " + w.HTMLClass(cls) + ">&nbsp;" + w.EncodeHTML(text) + "&nbsp;</td>";
    };
    w.WriteOutput("<center>" + w.TableTag());
    const auto v = std::size_t(Venue() - 1);
    if (s.MarkedGames[v] == 0) {
        w.WriteOutput("<tr>" + cell(9, w.Text(noMarkText)) + "</tr></table></center>");
        return;
    }
    // On venue 1 the team's own cell gets class 1 so it stands apart. On other venues both teams
    // get class 2.
    const std::size_t teamClass = Venue() == 1 ? 1 : 2;
    for (const Row& row : Rows()) {
        // A mark equal to the first value of GameMarkRange gets class 4 and one equal to the
        // second gets class 5. If both values are equal, the first wins.
        const std::size_t markClass = row.mark == s.GameMarkRange[v][0]   ? 4
                                      : row.mark == s.GameMarkRange[v][1] ? 5
                                                                          : 6;
        w.WriteOutput("<tr>" + cell(0, row.label) + cell(row.teamAtHome ? teamClass : 2, row.home) +
                      "<td " + w.HTMLClass(3) + ">-</td>" +
                      cell(row.teamAtHome ? 2 : teamClass, row.away) +
                      cell(markClass, row.markText) + "</tr>");
    }
    // The average goes in a separate table below the centred game list.
    w.WriteOutput("</table></center><br /><p />" + w.TableTag() + "<tr>" +
                  cell(7, w.Text(averageText)) + cell(8, AverageText()) + "</tr></table>");
}

void TTeamMarksPage::WriteText() {
    TStatistiquesEquipe& w = Window();
    const TTeamStatistics& s = Stats();
    if (s.MarkedGames[std::size_t(Venue() - 1)] == 0) {
        w.WriteTextLine(w.Text(noMarkText));
        return;
    }
    const std::vector<Row> rows = Rows();
    const auto home = [](const Row& r) { return r.home; };
    const auto away = [](const Row& r) { return r.away; };
    // Computes a column width in characters over all rows. The accessor is passed in, so one
    // lambda serves every column.
    const auto widest = [&](auto text) {
        int width = 0;
        for (const Row& row : rows)
            width = std::max(width, int(text(row).size()));
        return std::uint8_t(width);
    };
    const std::uint8_t labelWidth = widest([](const Row& r) { return r.label; });
    const std::uint8_t homeWidth = widest(home);
    const std::uint8_t awayWidth = widest(away);
    const std::uint8_t markWidth = widest([](const Row& r) { return r.markText; });
    // Padding goes before the label and the mark and after each team name, so labels and marks
    // line up on the right and names on the left. The date is not padded.
    for (const Row& row : rows)
        w.WriteTextLine(SpacePadding(labelWidth, row.label) + row.label + QLatin1Char(' ') +
                        row.date + QLatin1Char(' ') + home(row) +
                        SpacePadding(homeWidth, home(row)) + QStringLiteral("- ") + away(row) +
                        SpacePadding(awayWidth, away(row)) + QLatin1Char(' ') +
                        SpacePadding(markWidth, row.markText) + row.markText);
    // A blank line separates the game list from the average.
    w.WriteTextLine(QString());
    w.WriteTextLine(w.Text(averageText) + AverageText());
}
