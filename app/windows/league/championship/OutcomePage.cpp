/*
 * Summarises the final standings: the champion, the best attacks and defences, then zones taken
 * from FinalOrder (European places or promotion from the top, relegation from the bottom), and
 * exclusions and withdrawals. Zones, Names, ExcludedLine and WithdrawalLines build the texts.
 * Paint lays them out as bold captions beside values; WriteHTML writes them as table rows. Both
 * draw nothing when FinalOrder is empty; WriteHTML still registers its four classes first.
 */
#include "OutcomePage.h"

#include "shell/TextFormat.h"
#include "StatistiquesChampionnat.h"
#include "windows/framework/CanvasText.h"

#include <algorithm>

namespace {
// The singular caption; the plural follows it.
int Caption(int singular, std::size_t count) {
    // Caption(25201, 2) gives 25202; a count of 0 or 1 keeps the singular.
    return count > 1 ? singular + 1 : singular;
}
} // namespace

QString TOutcomePage::Names(const std::vector<int>& teams) const {
    QStringList names;
    for (const int team : teams)
        names << Window().TeamName(team);
    return names.join(QStringLiteral(", "));
}

// Top zones take teams in turn from the head of FinalOrder through next, so they follow one
// another. With counts 4, 2 and 1 they hold places 1–4, 5–6 and 7. A zone with no teams is
// dropped.
std::vector<TOutcomePage::Zone> TOutcomePage::Zones() const {
    const auto& s = Stats();
    const auto& order = s.FinalOrder;
    std::vector<Zone> zones;
    std::size_t next = 0;
    // A count of 0 or less adds no team, and taking stops at the end of the order.
    const auto take = [&](int singular, int count) {
        Zone zone{Window().Text(Caption(singular, std::size_t(count))), {}, {}};
        for (int n = 0; n < count && next < order.size(); ++n) {
            zone.teams.push_back(order[next++]);
            zone.takesPart.push_back(true);
        }
        if (!zone.teams.empty())
            zones.push_back(zone);
    };
    if (s.IsFirstLeague) {
        take(25205, s.ChampionsLeagueCount);
        take(25207, s.UEFACount);
        take(25209, s.IntertotoCount);
    } else {
        take(25213, s.PromotedCount);
    }
    Zone down{Window().Text(Caption(25211, std::size_t(s.RelegatedCount))), {}, {}};
    // Relegation is counted back from the bottom of the order, limited to its size.
    const int count = std::min<int>(s.RelegatedCount, int(order.size()));
    for (std::size_t n = order.size() - std::size_t(count); n < order.size(); ++n) {
        down.teams.push_back(order[n]);
        // A relegated team with a withdrawal state stays in the zone, marked as not taking part.
        // Paint blanks its name outside the first league, and WriteHTML skips it.
        down.takesPart.push_back(s.Withdrawal(order[n]).IsNone());
    }
    if (!down.teams.empty())
        zones.push_back(down);
    return zones;
}

// Collects excluded teams. It returns an empty string when there are none; otherwise it uses the
// singular or plural text, with the names joined by ", ".
QString TOutcomePage::ExcludedLine() const {
    std::vector<int> teams;
    for (int team = 1; team <= Stats().N; ++team)
        if (Stats().Withdrawal(team).IsExcluded())
            teams.push_back(team);
    if (teams.empty())
        return {};
    return formatWideText(Window().Text(teams.size() == 1 ? 25215 : 25216), {Names(teams)});
}

QStringList TOutcomePage::WithdrawalLines() const {
    QStringList lines;
    for (int team = 1; team <= Stats().N; ++team) {
        const TTeamState& state = Stats().Withdrawal(team);
        // One line per team whose state gives a score: name, ordinal of the matchday it starts
        // from, state number and own goals.
        if (state.GivesScore())
            lines << formatWideText(Window().Text(25217), {Window().TeamName(team),
                                                           Window().MatchdayOrdinal(state.fromDay),
                                                           QString::number(state.state),
                                                           QString::number(state.ownGoals)});
    }
    return lines;
}

void TOutcomePage::Paint(TCanvas& canvas, int& x, int& y) {
    TStatistiquesChampionnat& w = Window();
    const auto& s = Stats();
    if (s.FinalOrder.empty())
        return;
    const int h = w.LineHeight();
    const int space = CanvasTextWidth(canvas, QStringLiteral(" "));
    const int x0 = x;
    // A block of bold captions beside normal texts, one row each.
    const auto block = [&](const std::vector<std::pair<QString, QString>>& rows) {
        int width = 0;
        {
            TCanvas::State state(canvas);
            QFont bold = canvas.Font();
            bold.setBold(true);
            canvas.SetFont(bold);
            for (std::size_t r = 0; r < rows.size(); ++r) {
                CanvasTextOut(canvas, x0, y + int(r) * h, rows[r].first);
                w.UpdateMaxWidth(canvas, width, rows[r].first);
            }
        }
        const int left = x0 + 2 * space + width;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            CanvasTextOut(canvas, left, y + int(r) * h, rows[r].second);
            w.ExtendContent(left + CanvasTextWidth(canvas, rows[r].second), y + int(r + 1) * h);
        }
    };
    block({{w.Text(25200), w.TeamName(s.FinalOrder.front())},
           {w.Text(Caption(25201, s.BestAttacks.size())), Names(s.BestAttacks)},
           {w.Text(Caption(25203, s.BestDefences.size())), Names(s.BestDefences)}});
    // Moves past the three rows plus one blank line.
    y += 4 * h;
    std::vector<std::pair<QString, QString>> rows;
    for (const Zone& zone : Zones())
        for (std::size_t n = 0; n < zone.teams.size(); ++n)
            rows.emplace_back(n == 0 ? zone.caption : QString(),
                              zone.takesPart[n] || s.IsFirstLeague ? w.TeamName(zone.teams[n])
                                                                   : QString());
    block(rows);
    // Moves past the zone rows plus one blank line.
    y += int(rows.size() + 1) * h;
    x = x0;
    // On the canvas, exclusions and withdrawals appear only outside the first league; WriteHTML
    // writes them for any league.
    if (!s.IsFirstLeague) {
        if (const QString excluded = ExcludedLine(); !excluded.isEmpty()) {
            CanvasTextOut(canvas, x, y, excluded);
            w.ExtendContent(x + CanvasTextWidth(canvas, excluded), y + h);
            y += 2 * h;
        }
        const QStringList lines = WithdrawalLines();
        for (const QString& line : lines) {
            CanvasTextOut(canvas, x, y, line);
            w.ExtendContent(x + CanvasTextWidth(canvas, line), y + h);
            y += h;
        }
        // Adds a blank line only when at least one withdrawal line was drawn.
        if (!lines.isEmpty())
            y += h;
    }
    w.ExtendContent(x, y);
}

void TOutcomePage::WriteHTML() {
    TStatistiquesChampionnat& w = Window();
    const auto& s = Stats();
    for (const char* name : {"clsCaption", "clsTeam", "clsTeamsEvicted", "clsTeamsScratched"})
        w.AddHTMLClass(name);
    if (s.FinalOrder.empty())
        return;
    const auto row = [&](const QString& caption, const QString& team) {
        w.WriteOutput("<tr><td " + w.HTMLClass(0) + ">&nbsp;" +
                      (caption.isEmpty() ? std::string() : w.EncodeHTML(caption) + "&nbsp;") +
                      "</td><td " + w.HTMLClass(1) + ">&nbsp;" + w.EncodeHTML(team) +
                      "&nbsp;</td></tr>");
    };
    w.WriteOutput("<center>" + w.TableTag());
    row(w.Text(25200), w.TeamName(s.FinalOrder.front()));
    row(w.Text(Caption(25201, s.BestAttacks.size())), Names(s.BestAttacks));
    row(w.Text(Caption(25203, s.BestDefences.size())), Names(s.BestDefences));
    for (const Zone& zone : Zones()) {
        // The caption goes on the first team shown, so when the first team is skipped the caption
        // moves to the next one.
        bool first = true;
        for (std::size_t n = 0; n < zone.teams.size(); ++n) {
            if (!zone.takesPart[n])
                continue;
            row(first ? zone.caption : QString(), w.TeamName(zone.teams[n]));
            first = false;
        }
    }
    w.WriteOutput("</table></center>");
    if (const QString excluded = ExcludedLine(); !excluded.isEmpty())
        w.WriteOutput(w.ParagraphBreak() + w.TableTag() + "<tr><td " + w.HTMLClass(2) + ">&nbsp;" +
                      w.EncodeHTML(excluded) + "&nbsp;</td></tr></table>");
    const QStringList lines = WithdrawalLines();
    if (lines.isEmpty())
        return;
    w.WriteOutput(w.ParagraphBreak() + w.TableTag());
    for (const QString& line : lines)
        w.WriteOutput("<tr><td " + w.HTMLClass(3) + ">&nbsp;" + w.EncodeHTML(line) +
                      "&nbsp;</td></tr>");
    w.WriteOutput("</table>");
}
