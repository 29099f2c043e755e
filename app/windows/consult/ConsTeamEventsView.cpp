/*
 * Lists one kind of matchday event, team by team, for the scorers, cards or passes view, on the
 * page, in a text file and in an HTML table. SlotAt turns a display position into a data slot
 * through the window's team order, and Lines builds a slot's event lines. The three outputs walk
 * positions 1 to the team count and skip positions without a slot. When Lines is empty, the slot's
 * status text takes its place, so each listed team gets at least one line.
 */
#include "ConsTeamEventsView.h"

#include "Canvas.h"
#include "Cons.h"
#include "ConsEventLines.h"
#include "windows/framework/CanvasText.h"

#include <algorithm>

using platform::TCanvas;

namespace {

constexpr int penaltyText = 10500; // " p.k."
constexpr int ownGoalText = 10501; // " a.o.t."
// The "none" status of each view.
constexpr int noneTexts[] = {10502, 10600, 10600, 10700};

// The HTML classes of each view, index 0 to 3.
const char* const htmlClasses[][4] = {
    {"clsTeam", "clsTeamLoved", "clsScorers", "clsScorersNone"},
    {"clsTeam", "clsTeamLoved", "clsCards", "clsCardsNone"},
    {"clsTeam", "clsTeamLoved", "clsCards", "clsCardsNone"},
    {"clsTeam", "clsTeamLoved", "clsPasses", "clsPassesNone"},
};
// Picks the column of htmlClasses within the row chosen by events_. Only EventClass and NoneClass
// differ between views.
enum HtmlClass { TeamClass, TeamLovedClass, EventClass, NoneClass };

// Converts an int index to the size type that the data vectors and HTMLClass take.
std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

} // namespace

QString TConsTeamEventsView::KindText(int kind) const {
    // Kind 1 adds the penalty text, kind 2 the own-goal text, and any other kind adds nothing.
    if (kind == 1)
        return Window().Text(penaltyText);
    return kind == 2 ? Window().Text(ownGoalText) : QString();
}

// "Name (12°, 90° p.k. (+3))": each minute, its kind, its added minutes.
QString TConsTeamEventsView::ScorerRun(const std::vector<TConsGoal>& goals,
                                       std::size_t& next) const {
    const TConsGoal& first = goals[next];
    QString line;
    // The loop moves next past the whole run of one scorer, which is how Lines advances to the
    // next scorer. A run is made of adjacent goals with the same name, so a scorer whose goals are
    // not adjacent gives more than one line.
    for (; next < goals.size() && goals[next].scorer == first.scorer; ++next) {
        const TConsGoal& goal = goals[next];
        line = (line.isEmpty() ? TCons::Wide(goal.scorer) + QStringLiteral(" (")
                               : line + QStringLiteral(", ")) +
               QString::number(goal.minute) + TConsEventLines::Degree;
        line = TConsEventLines::AppendAddedMinutes(line + KindText(goal.kind), goal.added);
    }
    return line + QStringLiteral(")");
}

QStringList TConsTeamEventsView::Lines(int slot, bool exported) const {
    const TConsData& data = Data();
    QStringList lines;
    // A forfeited game or an excluded team shows its status instead of scorers or cards. The
    // passes case does not test this and still lists passes.
    const bool statusGame = data.GameForfeited[at(slot)] || data.TeamExcluded[at(slot)];
    switch (events_) {
    case Scorers: {
        const std::vector<TConsGoal>& goals = data.Goals[at(slot)];
        if (statusGame)
            break;
        // Goals are read up to the first one with minute 0; any goals after it are not shown.
        for (std::size_t next = 0; next < goals.size() && goals[next].minute != 0;)
            lines << ScorerRun(goals, next);
        break;
    }
    case YellowCards:
    case RedCards: {
        const int list = events_ == YellowCards ? TConsData::Yellow : TConsData::Red;
        if (statusGame)
            break;
        for (const TConsCard& card : data.Cards[at(slot)][at(list)])
            if (list == TConsData::Red || card.flag)
                lines << TConsEventLines::CardLine(card);
        break;
    }
    case Passes: {
        const std::vector<std::string>& passes = data.Passes[at(slot)];
        // Givers start at index 1 and stop at the first empty name. Adjacent equal names are
        // counted: X, X, X, Y gives "X (3)" and "Y".
        for (std::size_t n = 1; n < passes.size() && !passes[n].empty();) {
            std::size_t end = n + 1;
            while (end < passes.size() && passes[end] == passes[n])
                ++end;
            const int run = static_cast<int>(end - n);
            QString line = TCons::Wide(passes[n]);
            if (run > 1)
                line = QStringLiteral("%1 (%2)%3")
                           .arg(line, QString::number(run),
                                exported ? QStringLiteral(" ") : QString());
            lines << line;
            n = end;
        }
        break;
    }
    }
    return lines;
}

QString TConsTeamEventsView::StatusText(int slot) const {
    return Window().GameStatusText(slot, Window().Text(noneTexts[events_]));
}

bool TConsTeamEventsView::Struck(int slot) const {
    const TConsData& data = Data();
    return data.GameOverturned[at(slot)] || data.GameForfeited[at(slot)] ||
           data.TeamExcluded[at(slot)];
}

int TConsTeamEventsView::SlotAt(int position) const {
    const TCons& window = Window();
    if (at(position) >= window.TeamOrder.size())
        return 0;
    const int team = window.TeamOrder[at(position)];
    const std::vector<int>& teams = Data().SlotTeam;
    const auto found = std::find(teams.begin() + 1, teams.end(), team);
    // Slot 0 is left out of the search and means no slot. A team missing from SlotTeam, or a
    // position past TeamOrder, yields 0.
    return found == teams.end() ? 0 : static_cast<int>(found - teams.begin());
}

void TConsTeamEventsView::Paint(TCanvas& canvas, int& x, int& y) {
    TCons& window = Window();
    const TConsData& data = Data();
    const int lineHeight = window.LineHeight();
    canvas.SetFontStyle(true, false, false, false);
    int column = 0;
    // The name column is the widest name among all teams in the name font plus two spaces, so
    // every event line starts at the same x.
    for (int team = 1; team <= data.TeamCount; ++team)
        column = std::max(column, CanvasTextWidth(canvas, window.TeamName(team)));
    column += 2 * window.SpaceWidth;
    // With blazons, the names move right of a blazon that is one line high.
    const int xName =
        window.HasBlazons(false) ? x + lineHeight + window.SpaceWidth - 2 : x;
    const int xLines = xName + column;
    int widest = 0;
    for (int position = 1; position <= data.TeamCount; ++position) {
        const int slot = SlotAt(position);
        if (slot == 0)
            continue;
        const int team = data.Team(slot);
        QImage blazon;
        if (window.HasBlazons(false) &&
            window.TeamBlazonBitmap(team, Qt::white, blazon, lineHeight - 2, lineHeight - 2)) {
            canvas.Draw(x, y, blazon);
            window.TouchCanvas(canvas);
        }
        // Overturned, forfeited and excluded games set the fourth style flag of the team name.
        canvas.SetFontStyle(true, false, false, Struck(slot));
        CanvasTextOut(canvas, xName, y, window.TeamName(team));
        QStringList lines = Lines(slot, false);
        // The second style flag is set only when the status text stands in for event lines.
        canvas.SetFontStyle(false, lines.isEmpty(), false, false);
        if (lines.isEmpty())
            lines << StatusText(slot);
        // The team name shares y with the first line. Every slot has at least one line, so y moves
        // down for every team.
        for (const QString& line : lines) {
            CanvasTextOut(canvas, xLines, y, line);
            widest = std::max(widest, CanvasTextWidth(canvas, line));
            y += lineHeight;
        }
    }
    canvas.SetFontStyle(false, false, false, false);
    y += lineHeight;
    window.ExtendContent(xLines + widest, y);
}

void TConsTeamEventsView::WriteText() {
    TCons& window = Window();
    const TConsData& data = Data();
    for (int position = 1; position <= data.TeamCount; ++position) {
        const int slot = SlotAt(position);
        if (slot == 0)
            continue;
        const QString prefix = window.TeamName(data.Team(slot)) + QStringLiteral(": ");
        QStringList lines = Lines(slot, true);
        if (lines.isEmpty())
            lines << StatusText(slot);
        // Continuation lines get as many spaces as the prefix has characters, so they line up
        // under the first line.
        for (qsizetype n = 0; n < lines.size(); ++n)
            window.WriteTextLine((n == 0 ? prefix : QString(prefix.size(), QLatin1Char(' '))) +
                                 lines[n]);
    }
}

void TConsTeamEventsView::WriteHTML(const QString&) {
    TCons& window = Window();
    const TConsData& data = Data();
    for (const char* name : htmlClasses[events_])
        window.AddHTMLClass(name);
    // Maps an HtmlClass index to the class string the window registered for it.
    const auto cls = [&window](int index) { return window.HTMLClass(at(index)); };
    window.WriteOutput("<center>" + TFenetreMDI::TableTag());
    for (int position = 1; position <= data.TeamCount; ++position) {
        const int slot = SlotAt(position);
        if (slot == 0)
            continue;
        const int team = data.Team(slot);
        // The favourite team's name cell gets the loved class.
        std::string row = "<tr><td " + cls(team == window.FavoriteTeam ? TeamLovedClass : TeamClass) +
                          ">&nbsp;" + window.EncodeHTML(window.TeamName(team)) + "&nbsp;</td>";
        const QStringList lines = Lines(slot, true);
        // With no lines, the row is closed here and the loop below adds nothing.
        if (lines.isEmpty())
            row += "<td " + cls(NoneClass) + ">&nbsp;" + window.EncodeHTML(StatusText(slot)) +
                   "&nbsp;</td></tr>";
        for (qsizetype n = 0; n < lines.size(); ++n)
            row += (n == 0 ? std::string() : "<tr><td " + cls(TeamClass) + ">&nbsp;</td>") +
                   "<td " + cls(EventClass) + ">&nbsp;" + Window().HTMLLine(lines[n]) + "&nbsp;</td></tr>";
        window.WriteOutput(row);
    }
    window.WriteOutput("</table></center>");
}
