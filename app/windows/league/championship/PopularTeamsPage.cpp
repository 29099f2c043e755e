/*
 * Counts, for each visiting team, how many hosts had their biggest home crowd against it, then
 * shows the result as a bar chart followed by one "Team: host, host" line per team, or as an HTML
 * table. Rows() is the single source for both Paint and WriteHTML, so the screen and the HTML list
 * the same teams in the same order. Paint moves y down past the chart and the list.
 */
#include "PopularTeamsPage.h"

#include "ChampionshipChart.h"
#include "StatistiquesChampionnat.h"
#include "windows/framework/CanvasText.h"

#include <algorithm>

// Each row starts at index team - 1. Each host whose recorded opponent lies in 1..N adds one to
// that visitor's count and appends itself, so the hosts end up in ascending team order. An
// opponent of 0 or beyond N is skipped. The loop stops at whichever ends first, N or the length of
// the opponent list.
std::vector<TPopularTeamsPage::Row> TPopularTeamsPage::Rows() const {
    const TChampionshipStatistics& s = Stats();
    std::vector<Row> rows(std::size_t(s.N));
    for (int team = 1; team <= s.N; ++team)
        rows[std::size_t(team - 1)].team = team;
    for (int host = 1; host <= s.N && host <= int(s.BestHomeCrowdOpponent.size()); ++host) {
        const int visitor = s.BestHomeCrowdOpponent[std::size_t(host - 1)];
        if (visitor < 1 || visitor > s.N)
            continue;
        Row& row = rows[std::size_t(visitor - 1)];
        ++row.count;
        row.hosts.push_back(host);
    }
    // The stable sort keeps tied counts in team order. Because the sort is descending, every zero
    // count sits at the tail, so the first zero found marks where to cut. For example, counts 2,
    // 0, 2 for teams 1 to 3 become teams 1, 3, 2, and team 2 is then removed.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return a.count > b.count; });
    rows.erase(
        std::find_if(rows.begin(), rows.end(), [](const Row& row) { return row.count == 0; }),
        rows.end());
    return rows;
}

void TPopularTeamsPage::Paint(TCanvas& canvas, int&, int& y) {
    TStatistiquesChampionnat& w = Window();
    const std::vector<Row> rows = Rows();
    std::vector<TChaine> labels;
    TChartValues values;
    for (const Row& row : rows) {
        // The third label field is 1 only for the favourite team, matching the bold name in the
        // list below.
        labels.push_back({w.TeamName(row.team), {}, std::uint8_t(row.team == w.FavoriteTeam), 0});
        values.push_back(row.count);
    }
    TChampionshipChartSetUp setUp;
    setUp.highlightExtremes = false;
    setUp.alwaysShowValues = true;
    DrawChampionshipChart(w, canvas, labels, values, setUp, y);

    w.UseBodyFont(canvas);
    canvas.SetTextAlignment(TCanvas::AlignLeft);
    canvas.SetBrush(Qt::white);
    const QFont plain = canvas.Font();
    QFont bold = plain;
    bold.setBold(true);
    const auto useFont = [&](int team) { canvas.SetFont(team == w.FavoriteTeam ? bold : plain); };
    const QString separator = QStringLiteral(": ");
    // nameWidth becomes the widest team name, each measured in the font it is drawn in (bold for
    // the favourite), plus the separator. Every host list therefore starts in the same column.
    int nameWidth = 0;
    for (const Row& row : rows) {
        useFont(row.team);
        w.UpdateMaxWidth(canvas, nameWidth, w.TeamName(row.team));
    }
    canvas.SetFont(plain);
    nameWidth += CanvasTextWidth(canvas, separator);
    const int x = w.Margin();
    const int lh = w.LineHeight();
    int rowY = y;
    for (const Row& row : rows) {
        useFont(row.team);
        CanvasTextOut(canvas, x, rowY, w.TeamName(row.team));
        const int nameEnd = x + CanvasTextWidth(canvas, w.TeamName(row.team));
        canvas.SetFont(plain);
        // The separator follows the name directly, so the gap between it and the host list varies
        // with the name's width.
        CanvasTextOut(canvas, nameEnd, rowY, separator);
        int hostX = x + nameWidth;
        for (std::size_t n = 0; n < row.hosts.size(); ++n) {
            if (n > 0) {
                canvas.SetFont(plain);
                CanvasTextOut(canvas, hostX, rowY, QStringLiteral(", "));
                hostX += CanvasTextWidth(canvas, QStringLiteral(", "));
            }
            useFont(row.hosts[n]);
            const QString name = w.TeamName(row.hosts[n]);
            CanvasTextOut(canvas, hostX, rowY, name);
            hostX += CanvasTextWidth(canvas, name);
        }
        w.ExtendContent(hostX, rowY + lh);
        rowY += lh;
    }
    canvas.SetFont(plain);
    // After the last row, one blank line is left below the list.
    y += (int(rows.size()) + 1) * lh;
    w.ExtendContent(x, y);
}

void TPopularTeamsPage::WriteHTML() {
    TStatistiquesChampionnat& w = Window();
    for (const char* name : {"clsGamesNumber", "clsTeamAwayLoved", "clsTeamAway", "clsTeamHome"})
        w.AddHTMLClass(name);
    w.WriteOutput(w.TableTag());
    // Starting at -1 makes the first count always appear. Later rows print their count only when
    // it differs from the row above, so tied teams share one visible number.
    int previous = -1;
    for (const Row& row : Rows()) {
        QStringList hosts;
        for (const int host : row.hosts)
            hosts << w.TeamName(host);
        w.WriteOutput("<tr><td " + w.HTMLClass(0) + ">&nbsp;" +
                      (row.count != previous ? std::to_string(row.count) : std::string()) +
                      "&nbsp;</td><td " + w.HTMLClass(row.team == w.FavoriteTeam ? 1 : 2) +
                      ">&nbsp;" + w.EncodeHTML(w.TeamName(row.team)) + "&nbsp;</td><td " +
                      w.HTMLClass(3) + ">&nbsp;" + w.EncodeHTML(hosts.join(QStringLiteral(", "))) +
                      "&nbsp;</td></tr>");
        previous = row.count;
    }
    w.WriteOutput("</table>");
}
