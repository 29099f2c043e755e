/*
 * Builds the season's cross table of home teams against away teams in three outputs: painted on a
 * canvas, written as HTML and written as plain text lines. Each output starts from ShownTeams,
 * which walks the window's team order and keeps only in-range teams that are not withdrawn. Each
 * off-diagonal cell is filled through CellText, so a cell shows the score once Counted sees a
 * non-negative home score, else the fixture's date, else nothing. Paint measures names and cells
 * before drawing anything, because the name column width and the cell pitch fix every later
 * coordinate. The favourite team gets bold, underlined or its own HTML classes.
 */
#include "CrossTablePage.h"

#include "binding/PrmSoftwareBase.h"
#include "StatistiquesChampionnat.h"
#include "windows/framework/CanvasText.h"
#include "windows/framework/ColorRef.h"

#include <algorithm>

namespace {
// Settings colour group whose first colour fills the stripes and the shaded cells.
constexpr int greyGroup = 6;
constexpr int captionText = 26500; // "In ", "red", ": match won by withdrawal"

// Zero-pads to at least two digits, so 7 becomes "07"; the width is only a minimum, so longer
// numbers keep all their digits.
QString TwoDigits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}
} // namespace

// Position 1 is the first display slot, so entry 0 of TeamOrder is never read. The loop stops at
// TeamCount or at the end of TeamOrder, whichever comes first. Entries outside 1..N are dropped as
// well as withdrawn teams.
std::vector<int> TCrossTablePage::ShownTeams() const {
    const TStatistiquesChampionnat& w = Window();
    std::vector<int> teams;
    for (int position = 1; position <= w.TeamCount && position < int(w.TeamOrder.size());
         ++position) {
        const int team = w.TeamOrder[std::size_t(position)];
        if (team >= 1 && team <= Stats().N && !w.IsTeamWithdrawn(team))
            teams.push_back(team);
    }
    return teams;
}

// A game counts once its home score (component 1) is non-negative; a negative value means no
// result is held.
bool TCrossTablePage::Counted(int home, int away) const {
    return Stats().Result(home, away, 1) >= 0;
}

// Component 3 equal to 1 marks a win by withdrawal, but only for a counted game.
bool TCrossTablePage::WonByWithdrawal(int home, int away) const {
    return Counted(home, away) && Stats().Result(home, away, 3) == 1;
}

// Home 3, away 1 gives "3-1"; an uncounted game dated day 7, month 3 gives "07/03"; day 0 means no
// date and the cell stays empty.
QString TCrossTablePage::CellText(int home, int away) const {
    const TChampionshipStatistics& s = Stats();
    if (Counted(home, away))
        return QStringLiteral("%1-%2").arg(s.Result(home, away, 1)).arg(s.Result(home, away, 2));
    const auto& date = s.DateOf(home, away);
    if (date.day == 0)
        return {};
    return TwoDigits(date.day) + QStringLiteral("/") + TwoDigits(date.month);
}

// x and y are in-out: y arrives at the top of the table and leaves below it, and below the caption
// when one is drawn; x is left at the left edge of the cell grid.
void TCrossTablePage::Paint(TCanvas& canvas, int& x, int& y) {
    TStatistiquesChampionnat& w = Window();
    const std::vector<int> teams = ShownTeams();
    const int n = int(teams.size());
    const int favourite = w.FavoriteTeam;
    const QFont normal = canvas.Font();
    const int size = normal.pointSize();
    // Date cells use a font two points smaller, never below 1 point: size 10 gives 8, size 2 gives
    // 1.
    const int smallSize = size < 3 ? 1 : size - 2;
    // Every variant starts from the font captured at entry, so successive setFont calls never
    // stack their effects.
    const auto setFont = [&](bool bold, bool italic, bool underline, int points) {
        QFont font = normal;
        font.setBold(bold);
        font.setItalic(italic);
        font.setUnderline(underline);
        font.setPointSize(points);
        canvas.SetFont(font);
    };
    const int blh = w.BoldLineHeight;
    const int space = CanvasTextWidth(canvas, QStringLiteral(" "));
    setFont(true, false, false, size);
    // The widest bold name sets both the width of the name column and the room reserved above the
    // grid for the away-team headings.
    int nameWidth = 0;
    for (const int team : teams)
        w.UpdateMaxWidth(canvas, nameWidth, w.TeamName(team));
    x = w.Margin();
    // Moves the grid down by the widest name so the headings fit above the first row.
    y += nameWidth;
    for (int k = 1; k <= n; ++k) {
        const int team = teams[std::size_t(k - 1)];
        setFont(true, false, team == favourite, size);
        // Row k is drawn at y + k*blh, so the row at y itself stays free for the headings.
        CanvasTextOut(canvas, x, y + k * blh, w.TeamName(team));
    }
    // The cells are as wide as the widest score or date.
    int cellWidth = blh;
    // Each cell is measured in the font it will be painted in, and scores are measured with spaces
    // around the dash, so "3-1" is sized as "3 - 1". A cell is never narrower than one bold line
    // height.
    for (const int home : teams)
        for (const int away : teams) {
            if (home == away)
                continue;
            const bool counted = Counted(home, away);
            setFont(home == favourite || away == favourite, !counted, false,
                    counted ? size : smallSize);
            const QString text = CellText(home, away);
            w.UpdateMaxWidth(canvas, cellWidth, counted ? QString(text).replace('-', " - ") : text);
        }
    x += nameWidth;
    // With cellWidth 40 and space 4 the pitch is 44, so column c sits at x + 44c.
    const int pitch = space + cellWidth;
    setFont(false, false, false, size);
    for (int c = 1; c <= n; ++c) {
        const int team = teams[std::size_t(c - 1)];
        // Each away name is placed half a space into its column and underlined for the favourite,
        // as in the rows.
        w.TextOutAngle(canvas, x + c * pitch + space / 2, y, 900, true, false, team == favourite,
                       false, w.TeamName(team));
    }
    const QColor grey = ColorRefToQColor(w.Settings().GetColor(greyGroup, 1));
    canvas.SetPen(grey);
    canvas.SetBrush(grey);
    // For n = 5 the loop runs for c = 2 and 4. It greys rows 2 and 4 across the whole grid and
    // columns 2 and 4 down every row, so only cells in an odd row and an odd column stay white.
    for (int c = 2; c <= n; c += 2) {
        canvas.Rectangle(x + cellWidth, y + c * blh, x + cellWidth + n * pitch, y + (c + 1) * blh);
        canvas.Rectangle(x + cellWidth + (c - 1) * pitch, y + blh, x + cellWidth + c * pitch,
                         y + (n + 1) * blh);
    }
    canvas.SetPen(Qt::black);
    canvas.SetTextAlignment(TCanvas::AlignCenter);
    bool withdrawalShown = false;
    for (int k = 1; k <= n; ++k)
        for (int c = 1; c <= n; ++c) {
            const int home = teams[std::size_t(k - 1)];
            const int away = teams[std::size_t(c - 1)];
            if (home == away)
                continue;
            const bool counted = Counted(home, away);
            setFont(home == favourite || away == favourite, !counted, false,
                    counted ? size : smallSize);
            // The brush repeats the stripe pattern, so each cell's text background matches the
            // rectangles painted beneath it.
            canvas.SetBrush(k % 2 == 1 && c % 2 == 1 ? QColor(Qt::white) : grey);
            const bool withdrawal = Stats().Result(home, away, 3) == 1;
            // Remembered so that the caption is drawn only when at least one red cell appeared.
            withdrawalShown = withdrawalShown || withdrawal;
            canvas.SetFontColor(withdrawal ? QColor(Qt::red) : QColor(Qt::black));
            // Text is centred on the cell: the column's left edge plus half the cell, shifted back
            // half a space.
            CanvasTextOut(canvas, x + c * pitch + cellWidth / 2 - space / 2, y + k * blh,
                          CellText(home, away));
        }
    // Colour, alignment, brush and plain font are reset before the caption, so the caption is
    // drawn left-aligned and starts from black.
    canvas.SetFontColor(Qt::black);
    canvas.SetTextAlignment(TCanvas::AlignLeft);
    canvas.SetBrush(Qt::white);
    setFont(false, false, false, size);
    // The grid takes n team rows plus the heading row and one blank row.
    y += (n + 2) * blh;
    w.ExtendContent(x + (n + 1) * pitch, y);
    if (withdrawalShown && w.ShowCaption) {
        int captionX = w.Margin();
        // The caption is three consecutive texts, with the middle one in red. captionX advances by
        // each part's width so the parts join on one line.
        for (int part = 0; part < 3; ++part) {
            const QString text = w.Text(captionText + part);
            canvas.SetFontColor(part == 1 ? QColor(Qt::red) : QColor(Qt::black));
            CanvasTextOut(canvas, captionX, y, text);
            captionX += CanvasTextWidth(canvas, text);
        }
        canvas.SetFontColor(Qt::black);
        w.ExtendContent(captionX, y + blh);
        y += 2 * blh;
    }
    // Records the final height so the content extent covers everything drawn.
    w.ExtendContent(0, y);
}

// Class indexes follow the order of the AddHTMLClass calls below: 0 for names, 1 for headings, 2
// for the diagonal and 3 to 8 for cells. Reordering the list changes every cls number used later.
void TCrossTablePage::WriteHTML() {
    TStatistiquesChampionnat& w = Window();
    for (const char* name :
         {"clsTeamNameHome", "clsTeamNameAway", "clsFixtureNoGame", "clsWithdrawalLovedTeam",
          "clsWithdrawal", "clsFixtureLovedTeam", "clsFixture", "clsDateLovedTeam", "clsDate"})
        w.AddHTMLClass(name);
    const auto cls = [&](std::size_t i) { return w.HTMLClass(i); };
    const std::vector<int> teams = ShownTeams();
    int longest = 0;
    for (const int team : teams)
        longest = std::max(longest, int(w.TeamName(team).size()));
    w.WriteOutput(w.TableTag());
    // The away teams' names written downwards, one letter a row, ending on
    // the same row.
    for (int i = 1; i <= longest; ++i) {
        std::string row = "<tr><td " + cls(0) + ">&nbsp;</td>";
        for (const int team : teams) {
            const QString name = w.TeamName(team);
            const int length = int(name.size());
            // Names are aligned to the bottom row. With longest 6, a 4-letter name is blank in
            // rows 1 and 2 and shows letters 0 to 3 in rows 3 to 6, since i + length - longest - 1
            // is 0 at i = 3.
            if (length < longest - i + 1)
                row += "<td " + cls(1) + ">&nbsp;</td>";
            else
                row += "<td " + cls(1) + ">&nbsp;" +
                       w.EncodeHTML(name.mid(i + length - longest - 1, 1)) + "&nbsp;</td>";
        }
        w.WriteOutput(row + "</tr>");
    }
    bool withdrawalWritten = false;
    for (const int home : teams) {
        std::string row = "<tr><td " + cls(0) + " nowrap=\"nowrap\">&nbsp;" +
                          w.EncodeHTML(w.TeamName(home)) + "&nbsp;</td>";
        for (const int away : teams) {
            const bool loved = home == w.FavoriteTeam || away == w.FavoriteTeam;
            // Class 2 stays only on the diagonal. Every other cell takes a pair chosen by state,
            // with the favourite's class first: uncounted 7/8, withdrawal 3/4, counted 5/6.
            std::size_t cellClass = 2;
            if (home != away && !Counted(home, away))
                cellClass = loved ? 7 : 8;
            else if (home != away && WonByWithdrawal(home, away))
                cellClass = loved ? 3 : 4;
            else if (home != away)
                cellClass = loved ? 5 : 6;
            withdrawalWritten = withdrawalWritten || cellClass == 3 || cellClass == 4;
            row += "<td nowrap=\"nowrap\" " + cls(cellClass) + ">&nbsp;" +
                   (home != away ? w.EncodeHTML(CellText(home, away)) : std::string()) +
                   "&nbsp;</td>";
        }
        w.WriteOutput(row + "</tr>");
    }
    w.WriteOutput("</table>");
    // The caption reuses class 4 and joins its three texts in one cell, without the red middle
    // part the canvas gives it.
    if (withdrawalWritten && w.ShowCaption)
        w.WriteOutput(w.ParagraphBreak() + w.TableTag() + "<tr><td " + cls(4) + ">" +
                      w.EncodeHTML(w.Text(captionText)) + w.EncodeHTML(w.Text(captionText + 1)) +
                      w.EncodeHTML(w.Text(captionText + 2)) + "</td></tr></table>");
}

// Each line is the home name and a space, then for each away team a space and its cell text, with
// " --" on the diagonal. Columns are not padded, so their widths vary with the cell texts.
void TCrossTablePage::WriteText() {
    TStatistiquesChampionnat& w = Window();
    const std::vector<int> teams = ShownTeams();
    for (const int home : teams) {
        QString line = w.TeamName(home) + QStringLiteral(" ");
        for (const int away : teams)
            line +=
                home == away ? QStringLiteral(" --") : QStringLiteral(" ") + CellText(home, away);
        w.WriteTextLine(line);
    }
}
