/*
 * Shows the spectators of each matchday game. The painted view is a bar chart of the games with a
 * known crowd, followed by a total and average line. The text and HTML exports list every shown
 * game with its date, teams and crowd, then the teams without a game and the same total line.
 * IsShown leaves a game out everywhere when either of its slots holds an excluded team or the game
 * is flagged forfeited. The exports add a crowd column only once the matchday has been played.
 */
#include "ConsCrowdsView.h"

#include "binding/Language.h"
#include "binding/PrmSoftwareBase.h"
#include "Canvas.h"
#include "Cons.h"
#include "ConsChart.h"
#include "shell/TextFormat.h"
#include "windows/framework/CanvasText.h"
#include "windows/framework/WindowChart.h"

#include <vector>

using platform::TCanvas;

namespace {

constexpr int totalText = 10400;
constexpr int unknownText = 10401;
constexpr int exemptText = 10402;
constexpr int expelledText = 10403;
constexpr int crowdsChartFile = 1;

std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

// The HtmlClass values below are indexes into this list, so its order must not change.
const char* const htmlClasses[] = {
    "clsDate",   "clsTeam",      "clsTeamPostponed", "clsTeamLoved", "clsTeamPostponedLoved",
    "clsCrowds", "clsCrowdsMin", "clsCrowdsMax",     "clsPostponed", "clsOverturnedWithdrawal",
    "clsTotal"};
// TeamClass is a base: adding 1 for a postponed game and 2 for the favourite team picks one of the
// four team classes. For example, postponed and favourite gives 1 + 1 + 2 = 4, which is
// clsTeamPostponedLoved.
enum HtmlClass {
    DateClass = 0,
    TeamClass = 1, // then postponed, loved, postponed and loved
    CrowdsClass = 5,
    CrowdsMinClass = 6,
    CrowdsMaxClass = 7,
    PostponedClass = 8,
    // Index 9 is the class named for overturned withdrawals; the exempt line is written with it.
    ExemptClass = 9,
    TotalClass = 10,
};

} // namespace

bool TConsCrowdsView::IsShown(int position) const {
    const TConsData& data = Data();
    // Either side being excluded or flagged forfeited hides the game; both flags are stored per
    // slot.
    for (int slot : {data.HomeSlot(position), data.AwaySlot(position)})
        if (data.TeamExcluded[at(slot)] || data.GameForfeited[at(slot)])
            return false;
    return true;
}

int TConsCrowdsView::Crowd(int position) const {
    // Crowds is indexed by game, so the position's away slot is first turned back into its game.
    return Data().Crowds[at(Data().GameOfSlot(Data().AwaySlot(position)))];
}

QString TConsCrowdsView::DateText(int position) const {
    const TConsData& data = Data();
    const QDate date = data.GameDate[at(data.GameOrder[at(position)])];
    // Returns empty when the previous game in display order falls on the same day, so a date
    // appears only where the day changes. Position 1 always shows its date.
    if (position > 1 && date == data.GameDate[at(data.GameOrder[at(position - 1)])])
        return {};
    return date.toString(QStringLiteral("dd/MM"));
}

QString TConsCrowdsView::TotalLine() const {
    const TConsData& data = Data();
    // A 64-bit total keeps a matchday of many large crowds from overflowing int.
    long long total = 0;
    int games = 0;
    for (int position = 1; position <= data.GameCount; ++position)
        if (IsShown(position) && Crowd(position) > 0) {
            total += Crowd(position);
            ++games;
        }
    const TLanguage& language = Window().Language();
    // The average is an integer division: 45000 spectators over 3 games gives 15000. With no
    // counted game the average is 0 rather than a division by zero.
    return formatWideText(Window().Text(totalText),
                          {language.FormatThousands(total),
                           language.FormatThousands(games == 0 ? 0 : total / games)});
}

QString TConsCrowdsView::ExemptLine() const {
    const TConsData& data = Data();
    const TCons& window = Window();
    bool leftOut = false;
    for (int position = 1; position <= data.GameCount; ++position)
        leftOut = leftOut || !IsShown(position);
    // With an even team count and every game shown there is nothing to report.
    if (!leftOut && data.TeamCount % 2 == 0)
        return {};
    QString line = window.Text(exemptText);
    bool first = true;
    // With an odd team count, the teams found in the first TeamCount - 1 display-order entries are
    // marked as playing and every unmarked team is named.
    if (data.TeamCount % 2 == 1) {
        std::vector<bool> playing(at(data.TeamCount) + 1, false);
        for (int entry = 1; entry <= data.TeamCount - 1; ++entry) {
            const int team = data.Team(data.DisplayOrder[at(entry)]);
            if (team >= 1 && team <= data.TeamCount)
                playing[at(team)] = true;
        }
        for (int team = 1; team <= data.TeamCount; ++team)
            if (!playing[at(team)]) {
                line += window.TeamName(team);
                first = false;
            }
    }
    // For each excluded side, the opponent is named, followed by the expelled text naming the
    // excluded team. A comma separates such an entry from whatever comes before it.
    for (int position = 1; position <= data.GameCount; ++position) {
        const int sides[2] = {data.HomeSlot(position), data.AwaySlot(position)};
        for (int side = 0; side < 2; ++side) {
            if (!data.TeamExcluded[at(sides[side])])
                continue;
            if (!first)
                line += QStringLiteral(", ");
            first = false;
            line += window.TeamName(data.Team(sides[1 - side])) + QStringLiteral(" ") +
                    formatWideText(window.Text(expelledText),
                                   {window.TeamName(data.Team(sides[side]))});
        }
    }
    return line;
}

void TConsCrowdsView::Paint(TCanvas& canvas, int& x, int& y) {
    TCons& window = Window();
    const TConsData& data = Data();
    std::vector<TChaine> labels;
    TChartValues values;
    int largest = 0;
    for (int position = 1; position <= data.GameCount; ++position) {
        const int crowd = Crowd(position);
        // Games left out of the view, or without a positive crowd, get no bar and do not raise the
        // scale.
        if (!IsShown(position) || crowd <= 0)
            continue;
        largest = std::max(largest, crowd);
        TChaine label;
        label.Text = window.TeamName(data.Team(data.HomeSlot(position))) + QStringLiteral(" - ") +
                     window.TeamName(data.Team(data.AwaySlot(position)));
        labels.push_back(label);
        values.push_back(crowd);
    }
    const int margin = window.Margin();
    const int lh = window.LineHeight();
    // With no bar at all, neither the chart nor the total line is drawn; only the content height
    // is kept.
    if (values.empty()) {
        window.ExtendContent(0, y);
        return;
    }
    TAxe axis = ConsChartAxis(window, largest);
    canvas.SetFont(ConsChartFont(window));
    // The chart font is set before measuring, so the step between axis marks is based on the
    // height of the text the chart writes.
    axis.YIncrement =
        CrowdChartStep(largest, axis.YScale, CanvasTextHeight(canvas, QStringLiteral("TEST")));
    DrawConsChart(window, canvas, labels, values, axis, false,
                  window.Settings().GetChartFileName(crowdsChartFile), y);
    // The chart leaves y a line below itself. The body font is restored, the total line starts at
    // the left margin, and a blank line follows it.
    window.UseBodyFont(canvas);
    x = margin;
    const QString total = TotalLine();
    CanvasTextOut(canvas, x, y, total);
    y += 2 * lh;
    window.ExtendContent(x + CanvasTextWidth(canvas, total), y);
}

void TConsCrowdsView::WriteText() {
    TCons& window = Window();
    const TConsData& data = Data();
    for (int position = 1; position <= data.GameCount; ++position) {
        if (!IsShown(position))
            continue;
        QString date = DateText(position);
        // A day and month takes five characters, so a game on the same day as the one before gets
        // five spaces and the team columns stay aligned.
        QString line = (date.isEmpty() ? QString(5, QLatin1Char(' ')) : date) +
                       QStringLiteral(" ") + window.TeamName(data.Team(data.HomeSlot(position))) +
                       QStringLiteral(" ") + window.TeamName(data.Team(data.AwaySlot(position)));
        // Before the matchday is played no crowd column is written. Afterwards, a game without a
        // crowd shows its status text, with the unknown text as fallback.
        if (data.Played()) {
            const int crowd = Crowd(position);
            line +=
                QStringLiteral(" ") + (crowd > 0 ? window.Language().FormatThousands(crowd)
                                                 : window.GameStatusText(data.AwaySlot(position),
                                                                         window.Text(unknownText)));
        }
        window.WriteTextLine(line);
    }
    const QString exempt = ExemptLine();
    if (!exempt.isEmpty()) {
        window.WriteTextLine(QString());
        window.WriteTextLine(exempt);
    }
    // The total line appears only when at least one game has a recorded crowd.
    if (data.CrowdGameCount > 0) {
        window.WriteTextLine(QString());
        window.WriteTextLine(TotalLine());
    }
}

void TConsCrowdsView::WriteHTML(const QString&) {
    TCons& window = Window();
    const TConsData& data = Data();
    for (const char* name : htmlClasses)
        window.AddHTMLClass(name);
    const auto cls = [&window](int index) { return window.HTMLClass(at(index)); };
    window.WriteOutput("<center>" + TFenetreMDI::TableTag());
    for (int position = 1; position <= data.GameCount; ++position) {
        if (!IsShown(position))
            continue;
        const QString date = DateText(position);
        std::string row = "<tr><td " + cls(DateClass) + ">&nbsp;" +
                          (date.isEmpty() ? std::string() : window.EncodeHTML(date) + "&nbsp;") +
                          "</td>";
        // A game whose home score is NoScore counts as postponed and moves both team cells to the
        // postponed classes.
        const bool postponed = data.Score[at(data.HomeSlot(position))] == TConsData::NoScore;
        const int sides[2] = {data.HomeSlot(position), data.AwaySlot(position)};
        for (int side = 0; side < 2; ++side) {
            const int team = data.Team(sides[side]);
            const int loved = team == window.FavoriteTeam ? 2 : 0;
            row += "<td " + cls(TeamClass + (postponed ? 1 : 0) + loved) + ">&nbsp;" +
                   window.EncodeHTML(window.TeamName(team)) + (side == 1 ? "&nbsp;" : "") + "</td>";
        }
        if (data.Played()) {
            const int crowd = Crowd(position);
            if (crowd > 0) {
                // The smallest crowd is tested first, so a game that is both minimum and maximum
                // gets the minimum class.
                const int kind = crowd == data.MinCrowd   ? CrowdsMinClass
                                 : crowd == data.MaxCrowd ? CrowdsMaxClass
                                                          : CrowdsClass;
                row += "<td " + cls(kind) + ">&nbsp;" +
                       window.EncodeHTML(window.Language().FormatThousands(crowd)) + "&nbsp;</td>";
            } else {
                row += "<td " + cls(PostponedClass) + ">&nbsp;" +
                       window.EncodeHTML(window.GameStatusText(data.AwaySlot(position),
                                                               window.Text(unknownText))) +
                       "</td>";
            }
        }
        window.WriteOutput(row + "</tr>");
    }
    window.WriteOutput("</table></center>");
    const QString exempt = ExemptLine();
    if (!exempt.isEmpty())
        window.WriteOutput(TFenetreMDI::ParagraphBreak() + TFenetreMDI::TableTag() + "<tr><td " +
                           cls(ExemptClass) + ">" + window.EncodeHTML(exempt) +
                           "</td></tr></table>");
    if (data.CrowdGameCount > 0)
        window.WriteOutput(TFenetreMDI::ParagraphBreak() + TFenetreMDI::TableTag() + "<tr><td " +
                           cls(TotalClass) + ">" + window.EncodeHTML(TotalLine()) +
                           "</td></tr></table>");
}
