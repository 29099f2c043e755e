/*
 * Builds one row per referee who handled games at the page's venue (1 all games, 2 home, 3 away),
 * each with its game count and the list of those matchdays, and lays the rows out as two columns:
 * on the canvas, as an HTML table or as padded text. Each output calls Rows afresh, so the
 * filtering and order are the same in all three.
 */
#include "TeamRefereesPage.h"

#include "binding/Language.h"
#include "StatistiquesEquipe.h"
#include "utilities/TextUtilities.h"
#include "windows/framework/CanvasText.h"

#include <algorithm>

std::vector<TTeamRefereesPage::Row> TTeamRefereesPage::Rows() const {
    const int venue = Venue();
    std::vector<Row> rows;
    for (const TTeamStatistics::Referee& referee : Stats().Referees) {
        Row row;
        row.name = TLanguage::AnsiToWide(referee.name);
        // Venue 1 takes the referee's total; venues 2 and 3 take the home or away count, which
        // must agree with the per-game venues[k] used to filter the matchdays below.
        row.games = venue == 1 ? referee.games : venue == 2 ? referee.homeGames : referee.awayGames;
        // A referee with no game at this venue gets no row, so the page lists only referees of its
        // own games.
        if (row.games == 0)
            continue;
        std::vector<int> days;
        for (std::size_t k = 0; k < referee.matchdays.size(); ++k)
            if (venue == 1 || referee.venues[k] == venue)
                days.push_back(referee.matchdays[k]);
        row.matchdays = MatchdayList(days);
        rows.push_back(row);
    }
    // Two stable sorts: first by name ignoring case, then by games descending, so equal counts
    // keep the name order; e.g. Bo 3, al 3, Cy 5 comes out as Cy, al, Bo.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return a.games > b.games; });
    return rows;
}

void TTeamRefereesPage::Paint(TCanvas& canvas, int& x, int& y) {
    TStatistiquesEquipe& w = Window();
    const int lh = w.LineHeight();
    const std::vector<Row> rows = Rows();
    int width = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        CanvasTextOut(canvas, x, y + int(r) * lh, rows[r].name);
        w.UpdateMaxWidth(canvas, width, rows[r].name);
    }
    // The matchday column starts two spaces past the widest name, measured while the names are
    // drawn.
    x += width + 2 * w.SpaceWidth;
    width = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        CanvasTextOut(canvas, x, y + int(r) * lh, rows[r].matchdays);
        w.UpdateMaxWidth(canvas, width, rows[r].matchdays);
    }
    x += width;
    // y moves one line past the last row, leaving a blank line below the table.
    y += int(rows.size() + 1) * lh;
    w.ExtendContent(x, y);
}

void TTeamRefereesPage::WriteHTML() {
    TStatistiquesEquipe& w = Window();
    AddHTMLClasses({"clsRefereeName", "clsRefereeDays"});
    w.WriteOutput(w.TableTag());
    for (const Row& row : Rows())
        w.WriteOutput("<tr><td " + w.HTMLClass(0) + ">&nbsp;" + w.EncodeHTML(row.name) +
                      "&nbsp;</td><td " + w.HTMLClass(1) + ">&nbsp;" + w.EncodeHTML(row.matchdays) +
                      "&nbsp;</td></tr>");
    w.WriteOutput("</table>");
}

void TTeamRefereesPage::WriteText() {
    TStatistiquesEquipe& w = Window();
    const std::vector<Row> rows = Rows();
    int width = 0;
    // Widths here count characters, so each matchday list starts in the same text column.
    for (const Row& row : rows)
        width = std::max(width, int(row.name.size()));
    for (const Row& row : rows)
        w.WriteTextLine(row.name + SpacePadding(std::uint8_t(width), row.name) + QLatin1Char(' ') +
                        row.matchdays);
}
