/*
 * Lays out the crowds of the team's games for the window's venue. Rows makes one row per matchday
 * of the venue before the withdrawal, with the game and its crowd cell, and WriteHTML and
 * WriteText both list those rows, while Paint reads the statistics directly and charts the nonzero
 * crowds. Total takes the venue's crowd total, and Summary turns it into the total and the average
 * over the crowds counted. WithdrawalLine, when nonzero, adds a line naming the matchday the
 * withdrawal applies from.
 */
#include "TeamCrowdsPage.h"

#include "binding/Language.h"
#include "shell/TextFormat.h"
#include "StatistiquesEquipe.h"
#include "TeamChart.h"
#include "utilities/TextUtilities.h"
#include "windows/framework/CanvasText.h"
#include "windows/framework/WindowChart.h"

#include <algorithm>

namespace {
constexpr int summaryText = 30600;
constexpr int matchdayText = 30601;
constexpr int exemptText = 30602;
constexpr int withdrawalText = 30603;
constexpr int unknownText = 30604;
constexpr int withdrawalFromText = 30605;
} // namespace

// Venue 2 takes the home crowds, 3 the away crowds, and any other venue both summed.
int TTeamCrowdsPage::Total() const {
    const TTeamStatistics& s = Stats();
    switch (Venue()) {
    case 2:
        return s.HomeCrowdTotal;
    case 3:
        return s.AwayCrowdTotal;
    default:
        return s.HomeCrowdTotal + s.AwayCrowdTotal;
    }
}

// The average is integer division: 10500 over 4 crowds gives 2625, both passed through
// FormatThousands. A zero total or count gives an empty string, which also keeps zero out of the
// division.
QString TTeamCrowdsPage::Summary(const TLanguage& language, int total, int count) {
    if (total == 0 || count == 0)
        return {};
    return formatWideText(
        language.GetString(summaryText),
        {language.FormatThousands(total), language.FormatThousands(total / count)});
}

// A withdrawal matchday beyond the season's L counts as none.
int TTeamCrowdsPage::WithdrawalLine() const {
    const TTeamStatistics& s = Stats();
    return s.WithdrawalFrom[0] <= s.L ? s.WithdrawalFrom[0] : 0;
}

std::vector<TTeamCrowdsPage::Row> TTeamCrowdsPage::Rows() const {
    const TStatistiquesEquipe& w = Window();
    const TTeamStatistics& s = Stats();
    std::vector<Row> rows;
    // Stops before the withdrawal matchday; when WithdrawalFrom[0] exceeds L, every matchday of
    // the venue is listed.
    for (int d = 1; d <= s.L && d < s.WithdrawalFrom[0]; ++d) {
        if (!InVenue(d))
            continue;
        const auto i = std::size_t(d - 1);
        Row row;
        // Copies the game part of the row from Game; the crowd fields are filled below.
        static_cast<TTeamGame&>(row) = Game(matchdayText, d);
        // An exempt matchday stays unplayed with no crowd, so its crowd cell is empty.
        if (!row.exempt) {
            // Played means the first Scores entry is not -1.
            row.played = s.Scores[i][0] != -1;
            row.crowd = s.Crowds[i];
        }
        if (row.played) {
            row.counted = row.crowd != 0;
            // A played game without a crowd shows the withdrawal text when its forfeit flag is
            // set, else the unknown text; neither counts toward the average.
            row.forfeit = !row.counted && s.ForfeitFlags[i];
            row.crowdText = row.counted   ? w.Language().FormatThousands(row.crowd)
                            : row.forfeit ? w.Text(withdrawalText)
                                          : w.Text(unknownText);
        }
        rows.push_back(row);
    }
    return rows;
}

void TTeamCrowdsPage::Paint(TCanvas& canvas, int& x, int& y) {
    TStatistiquesEquipe& w = Window();
    const TTeamStatistics& s = Stats();
    std::vector<TChaine> labels;
    TChartValues values;
    double largest = 0;
    for (int d = 1; d <= s.L; ++d) {
        const auto i = std::size_t(d - 1);
        // The chart leaves out other venues, matchdays from the withdrawal on, matchdays without a
        // game or against an excluded opponent, and zero crowds, so every bar has a crowd.
        if (!InVenue(d) || (s.IsWithdrawn() && d >= s.WithdrawalFrom[0]) || s.NoGameFlags[i] ||
            s.OpponentExcluded[i] || s.Crowds[i] == 0)
            continue;
        TChaine label;
        label.Text = w.TeamName(s.Opponents[i]);
        // Home games are bold only on venue 1, where home and away games mix.
        label.Bold = Venue() == 1 && s.HomeFlags[i] ? 1 : 0;
        labels.push_back(label);
        values.push_back(s.Crowds[i]);
        largest = std::max(largest, double(s.Crowds[i]));
    }
    // Without a crowd there is nothing to scale the chart by: no chart.
    if (!values.empty()) {
        TAxe axis = LineHeightAxis(w.LineHeight(), largest);
        canvas.SetFont(SettingsLegendFont(w.Settings()));
        // The vertical step comes from CrowdChartStep, given the largest crowd, the axis scale and
        // the legend font's text height.
        axis.YIncrement =
            CrowdChartStep(int(largest), axis.YScale, canvas.TextHeight(QStringLiteral("TEST")));
        TTeamChartStyle style;
        style.graphOptions = true;
        style.resultColours = true;
        DrawTeamChart(w, canvas, labels, values, axis, style, y);
        w.UseBodyFont(canvas);
    }
    // Here the average divides by the charted crowds, while the exports divide by their counted
    // rows.
    const QString summary = Summary(w.Language(), Total(), int(values.size()));
    if (!summary.isEmpty()) {
        x = w.Margin();
        CanvasTextOut(canvas, x, y, summary);
        w.ExtendContent(x + CanvasTextWidth(canvas, summary), y + w.LineHeight());
        y += 2 * w.LineHeight();
    }
    w.ExtendContent(x, y);
}

void TTeamCrowdsPage::WriteHTML() {
    TStatistiquesEquipe& w = Window();
    const TTeamStatistics& s = Stats();
    w.WriteOutput(w.TableTag());
    AddHTMLClasses({"clsPageMain", "clsDay", "clsDate", "clsTeamGetPostponed",
                    "clsTeamOpponentPostponed", "clsTeamGet", "clsTeamOpponent", "clsTeamExempt",
                    "clsCrowdsHighest", "clsCrowdsLowest", "clsCrowds", "clsCrowdsScratch",
                    "clsCrowdsUnknown", "clsWithdrawal", "clsTotalCrowds"});
    const auto cell = [&](std::size_t cls, const QString& text) {
        return "<td " + w.HTMLClass(cls) + ">&nbsp;" + w.EncodeHTML(text) + "&nbsp;</td>";
    };
    const auto& range = s.CrowdRange[std::size_t(Venue() - 1)];
    int count = 0;
    for (const Row& row : Rows()) {
        std::string line = "<tr>" + cell(1, row.label) + cell(2, row.date);
        // Venue 1 takes the Get classes and other venues the Opponent ones, each moved 2 past the
        // postponed variant when played: a played game on venue 1 gets 5, an unplayed one 3.
        const std::size_t teamClass = (Venue() == 1 ? 3 : 4) + (row.played ? 2 : 0);
        // The opponent has no venue 1 variant: 6 when played, 4 when not.
        const std::size_t opponentClass = row.played ? 6 : 4;
        // An exempt row shows the exempt text where the home team goes, a blank separator and an
        // empty away cell.
        if (row.exempt) {
            line += cell(7, w.Text(exemptText)) + "<td " + w.HTMLClass(0) + ">&nbsp;</td>" +
                    cell(6, QString());
        } else {
            line += cell(row.teamAtHome ? teamClass : 6, row.home) + "<td " + w.HTMLClass(0) +
                    ">&nbsp;-&nbsp;</td>" +
                    cell(row.teamAtHome ? opponentClass : teamClass, row.away);
        }
        std::size_t crowdClass = 10;
        if (row.counted) {
            ++count;
            // A crowd equal to the venue's first CrowdRange entry takes class 8 and one equal to
            // the second 9, tested in that order. Unplayed rows keep class 10 with empty text.
            crowdClass = row.crowd == range[0] ? 8 : row.crowd == range[1] ? 9 : 10;
        } else if (row.played) {
            crowdClass = row.forfeit ? 11 : 12;
        }
        w.WriteOutput(line + cell(crowdClass, row.crowdText) + "</tr>");
    }
    w.WriteOutput("</table>");
    // From matchday 1 the table above has no rows, so a paragraph break comes first.
    if (const int from = WithdrawalLine(); from > 0) {
        if (from == 1)
            w.WriteOutput(w.ParagraphBreak());
        w.WriteOutput(w.TableTag() + "<tr>" + cell(13, MatchdayLabel(withdrawalFromText, from)) +
                      "</tr></table>");
    }
    const QString summary = Summary(w.Language(), Total(), count);
    if (!summary.isEmpty())
        w.WriteOutput(w.ParagraphBreak() + w.ParagraphBreak() + w.TableTag() + "<tr>" +
                      cell(14, summary) + "</tr></table>");
}

void TTeamCrowdsPage::WriteText() {
    TStatistiquesEquipe& w = Window();
    const std::vector<Row> rows = Rows();
    // Widths skip exempt rows, whose teams and crowd are not written; labels, written on every
    // row, are measured over all rows.
    const auto widest = [&](auto text) {
        int width = 0;
        for (const Row& row : rows)
            if (!row.exempt)
                width = std::max(width, int(text(row).size()));
        return std::uint8_t(width);
    };
    std::uint8_t labelWidth = 0;
    for (const Row& row : rows)
        labelWidth = std::max(labelWidth, std::uint8_t(row.label.size()));
    const std::uint8_t homeWidth = widest([](const Row& r) { return r.home; });
    const std::uint8_t awayWidth = widest([](const Row& r) { return r.away; });
    const std::uint8_t crowdWidth = widest([](const Row& r) { return r.crowdText; });
    int count = 0;
    for (const Row& row : rows) {
        // The label is right-aligned by padding in front, the team names left-aligned by padding
        // after them, and the crowd right-aligned; an unplayed row ends after the away name.
        QString line = SpacePadding(labelWidth, row.label) + row.label + QLatin1Char(' ') +
                       row.date + QLatin1Char(' ');
        if (row.exempt) {
            line += QLatin1Char(' ') + w.Text(exemptText) + QLatin1Char(' ');
        } else {
            line += row.home + SpacePadding(homeWidth, row.home) + QStringLiteral(" - ") +
                    row.away + SpacePadding(awayWidth, row.away) + QLatin1Char(' ');
            if (row.played)
                line += SpacePadding(crowdWidth, row.crowdText) + row.crowdText;
        }
        count += row.counted ? 1 : 0;
        w.WriteTextLine(line);
    }
    if (const int from = WithdrawalLine(); from > 0) {
        w.WriteTextLine(QString());
        w.WriteTextLine(MatchdayLabel(withdrawalFromText, from));
    }
    const QString summary = Summary(w.Language(), Total(), count);
    if (!summary.isEmpty()) {
        w.WriteTextLine(QString());
        w.WriteTextLine(summary);
    }
}
