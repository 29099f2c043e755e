/*
 * Builds the team window's players page from the team statistics for the selected venue (1 all
 * games, 2 home, 3 away; Venue() - 1 is the array index). Rows, PlayersLine, SubstitutesLine and
 * Substitutions turn the venue's appearance, playing-time and substitution-pair arrays into
 * values. Paint and WriteHTML then lay out the same parts in the same order: two summary lines,
 * the minutes table with an optional bold legend, and the table of who replaced whom. That last
 * table is left out when no substitution was counted. Paint moves y down as it draws and calls
 * ExtendContent after each block, so the window's content size covers everything drawn.
 */
#include "TeamPlayersPage.h"

#include "binding/Language.h"
#include "binding/LeagueData.h"
#include "binding/PrmSoftwareBase.h"
#include "shell/TextFormat.h"
#include "StatistiquesEquipe.h"
#include "windows/framework/CanvasText.h"
#include "windows/framework/ColorRef.h"

#include <algorithm>

namespace {
// Text ids passed to Window().Text. minutesText and the three ids after it are the four column
// captions of the players table, used on the canvas and in HTML.
constexpr int substitutionsText = 31400;
constexpr int onePlayerText = 31401;
constexpr int playersText = 31402;
constexpr int noReserveText = 31403;
constexpr int oneReserveText = 31404;
constexpr int reservesText = 31405;
constexpr int oneSubstitutionText = 31406;
constexpr int substitutionAverageText = 31407;
constexpr int minutesText = 31408;
constexpr int inText = 31412;
// Minutes of a full game, used to tell whether a player played every minute of the counted games.
constexpr int gameMinutes = 90;
// Colour group read from the settings, with index 1, for the largest substitution count.
constexpr int mostColours = 2;
} // namespace

// Venue 1 counts all L games, venue 2 the home games and venue 3 the rest; the venue's unplayed
// games are then taken off. For example, L 34 with 17 home games and 2 unplayed away games gives
// 15 for venue 3.
int TTeamPlayersPage::CountedGames() const {
    const TTeamStatistics& s = Stats();
    const int venue = Venue();
    const int games = venue == 1 ? s.L : venue == 2 ? s.HomeGameCount : s.L - s.HomeGameCount;
    return games - s.UnplayedGames[std::size_t(venue - 1)];
}

std::vector<TTeamPlayersPage::Row> TTeamPlayersPage::Rows() const {
    const TTeamStatistics& s = Stats();
    const auto v = std::size_t(Venue() - 1);
    const int fullTime = CountedGames() * gameMinutes;
    std::vector<Row> rows;
    for (int p = 1; p <= s.P; ++p) {
        const auto& appearances = s.Appearances[v][std::size_t(p - 1)];
        // Players with neither a start nor an appearance as substitute get no row.
        if (appearances[0] + appearances[1] == 0)
            continue;
        Row row;
        row.name = Window().PlayerName(p);
        row.started = appearances[0];
        row.cameOn = appearances[1];
        // Each span with a nonzero in adds out - in + 1 minutes. A starter's {1, 90} gives 90, and
        // a player who came on at 60 gets {60, 90}, 31 minutes; spans with in 0 add nothing.
        for (const auto& span : s.PlayingTime[v][std::size_t(p - 1)])
            if (span.in != 0)
                row.minutes += span.out - span.in + 1;
        // Full time means exactly CountedGames() * 90 minutes; for example, 15 counted games need
        // 1350, and a single minute less leaves the row regular.
        row.allMatches = row.minutes == fullTime;
        rows.push_back(row);
    }
    // Rows are pushed in player-number order, and stable_sort keeps that order among equal
    // minutes.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return a.minutes > b.minutes; });
    return rows;
}

// Counts the players who came on at least once, not the number of substitutions.
int TTeamPlayersPage::SubstituteCount() const {
    const auto& appearances = Stats().Appearances[std::size_t(Venue() - 1)];
    return int(std::count_if(appearances.begin(), appearances.end(),
                             [](const auto& a) { return a[1] != 0; }));
}

// Sums every player's came-on count, which is the number of substitutions made.
int TTeamPlayersPage::SubstitutionCount() const {
    int count = 0;
    for (const auto& a : Stats().Appearances[std::size_t(Venue() - 1)])
        count += a[1];
    return count;
}

QString TTeamPlayersPage::PlayersLine() const {
    const int used = Stats().PlayersUsed[std::size_t(Venue() - 1)];
    // Exactly one player takes its own text; any other count, zero included, is filled into the
    // plural text.
    return used == 1 ? Window().Text(onePlayerText)
                     : formatWideText(Window().Text(playersText), {QString::number(used)});
}

QString TTeamPlayersPage::SubstitutesLine() const {
    const TStatistiquesEquipe& w = Window();
    const int substitutes = SubstituteCount();
    if (substitutes == 0)
        return w.Text(noReserveText);
    const QString line = substitutes == 1
                             ? w.Text(oneReserveText)
                             : formatWideText(w.Text(reservesText), {QString::number(substitutes)});
    // Without a counted game the line has no average, which also avoids dividing by zero.
    const int games = CountedGames();
    if (games <= 0)
        return line;
    const int substitutions = SubstitutionCount();
    // Substitutions per counted game; for example, 40 substitutions in 16 games give 2.5,
    // formatted by the language object.
    const QString average = w.Language().FormatRealTrimmed(5, 2, double(substitutions) / games);
    // The one-substitution text takes the line and the average; the other takes the line, the
    // count and the average.
    return substitutions == 1 ? formatWideText(w.Text(oneSubstitutionText), {line, average})
                              : formatWideText(w.Text(substitutionAverageText),
                                               {line, QString::number(substitutions), average});
}

TTeamPlayersPage::Crossing TTeamPlayersPage::Substitutions() const {
    const TTeamStatistics& s = Stats();
    const auto& pairs = s.SubstitutionPairs[std::size_t(Venue() - 1)];
    Crossing crossing;
    // Walks the off × on matrix. Each nonzero pair adds its two players to off and on once and may
    // raise largest, so a player is in off only if he was replaced at least once.
    for (int off = 1; off <= s.P; ++off)
        for (int on = 1; on <= s.P; ++on) {
            const int count = pairs[std::size_t(off - 1)][std::size_t(on - 1)];
            if (count == 0)
                continue;
            crossing.largest = std::max(crossing.largest, count);
            if (std::find(crossing.off.begin(), crossing.off.end(), off) == crossing.off.end())
                crossing.off.push_back(off);
            if (std::find(crossing.on.begin(), crossing.on.end(), on) == crossing.on.end())
                crossing.on.push_back(on);
        }
    // byName(a, b) holds when b's name is accent-insensitively greater than a's, so the names
    // ascend.
    const auto byName = [&s](int a, int b) {
        return AccentInsensitiveGreater(s.PlayerNames[std::size_t(b - 1)],
                                        s.PlayerNames[std::size_t(a - 1)]);
    };
    // Sorting by number before the stable name sort puts players with equal names in number order,
    // whatever order the loop above added them in.
    std::sort(crossing.off.begin(), crossing.off.end());
    std::sort(crossing.on.begin(), crossing.on.end());
    std::stable_sort(crossing.off.begin(), crossing.off.end(), byName);
    std::stable_sort(crossing.on.begin(), crossing.on.end(), byName);
    return crossing;
}

void TTeamPlayersPage::Paint(TCanvas& canvas, int& x, int& y) {
    TStatistiquesEquipe& w = Window();
    const int lh = w.LineHeight();
    x = w.Margin();
    const QString players = PlayersLine();
    const QString substitutes = SubstitutesLine();
    CanvasTextOut(canvas, x, y, players);
    CanvasTextOut(canvas, x, y + lh, substitutes);
    // The content extent covers the wider summary line plus a right margin, and both lines.
    w.ExtendContent(
        x + std::max(CanvasTextWidth(canvas, players), CanvasTextWidth(canvas, substitutes)) +
            w.Margin(),
        y + 2 * lh);
    // Three line heights: the two summary lines and one blank line before the table.
    y += 3 * lh;
    bool legend = false;
    // PaintTable sets legend when any row is drawn bold; the legend is drawn only when captions
    // are shown.
    PaintTable(canvas, y, Rows(), legend);
    if (w.ViewCaption && legend)
        PaintBoldLegend(canvas, y, inText);
    PaintSubstitutions(canvas, y);
    w.ExtendContent(x, y);
}

void TTeamPlayersPage::PaintTable(TCanvas& canvas, int& y, const std::vector<Row>& rows,
                                  bool& legend) {
    TStatistiquesEquipe& w = Window();
    const int lh = w.LineHeight();
    const int sw = w.SpaceWidth;
    int x = w.Margin();
    // Row r sits one line below the caption line; for example, y 100 and lh 15 put row 0 at 115.
    const auto rowY = [&](std::size_t r) { return y + int(r + 1) * lh; };
    // Bold marks a full-time row, and any bold row also asks for the legend.
    const auto style = [&](const Row& row) {
        canvas.SetFontStyle(row.allMatches, false, false, false);
        legend = legend || row.allMatches;
    };
    int width = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        style(rows[r]);
        CanvasTextOut(canvas, x, rowY(r), rows[r].name);
        w.UpdateMaxWidth(canvas, width, rows[r].name);
    }
    // The name column ends at the widest name plus two spaces.
    x += width + 2 * sw;
    // The number columns, right-aligned under their captions.
    const auto column = [&](int caption, auto value, int gap) {
        // The width comes from the caption and from every value in its row's own font style,
        // because bold values are wider. x then moves to the column's right edge, where both the
        // caption and the values are drawn right-aligned. gap is the room before the column: 0 for
        // the first, since the name column already added two spaces.
        int columnWidth = 0;
        w.UpdateMaxWidth(canvas, columnWidth, w.Text(caption));
        for (const Row& row : rows) {
            style(row);
            w.UpdateMaxWidth(canvas, columnWidth, QString::number(value(row)));
        }
        x += columnWidth + gap;
        // Captions are drawn regular, right-aligned at x.
        canvas.SetFontStyle(false, false, false, false);
        canvas.SetTextAlignment(TCanvas::AlignRight | TCanvas::AlignTop);
        CanvasTextOut(canvas, x, y, w.Text(caption));
        for (std::size_t r = 0; r < rows.size(); ++r) {
            style(rows[r]);
            CanvasTextOut(canvas, x, rowY(r), QString::number(value(rows[r])));
        }
        // Style and alignment go back to regular and left so that the next column and the later
        // blocks start from that state.
        canvas.SetFontStyle(false, false, false, false);
        canvas.SetTextAlignment(TCanvas::AlignLeft | TCanvas::AlignTop);
    };
    // The four columns are minutes, games (started plus came on), games started and games came on.
    column(
        minutesText, [](const Row& r) { return r.minutes; }, 0);
    column(
        minutesText + 1, [](const Row& r) { return r.started + r.cameOn; }, 2 * sw);
    column(
        minutesText + 2, [](const Row& r) { return r.started; }, 2 * sw);
    column(
        minutesText + 3, [](const Row& r) { return r.cameOn; }, 2 * sw);
    // Moves past the caption line, every row and one blank line.
    y += int(rows.size() + 2) * lh;
    w.ExtendContent(x, y);
}

void TTeamPlayersPage::PaintSubstitutions(TCanvas& canvas, int& y) {
    TStatistiquesEquipe& w = Window();
    const Crossing crossing = Substitutions();
    // Nothing is drawn when no substitution pair was counted.
    if (crossing.largest == 0)
        return;
    const int lh = w.LineHeight();
    const int sw = w.SpaceWidth;
    const int margin = w.Margin();
    canvas.SetFontStyle(false, false, true, false);
    CanvasTextOut(canvas, margin, y, w.Text(substitutionsText));
    w.ExtendContent(margin + CanvasTextWidth(canvas, w.Text(substitutionsText)), y + lh);
    y += 2 * lh;
    canvas.SetFontStyle(true, false, false, false);
    int band = 0;
    int columnWidth = 0;
    // The came-on names head the columns and are drawn with TextOutAngle at 900. The widest name's
    // width is kept as band, the room left above the header line. The tallest name's height,
    // together with the widest count, sets the column width.
    for (int on : crossing.on) {
        w.UpdateMaxWidth(canvas, band, w.PlayerName(on));
        columnWidth = std::max(columnWidth, CanvasTextHeight(canvas, w.PlayerName(on)));
    }
    w.UpdateMaxWidth(canvas, columnWidth, QString::number(crossing.largest));
    // Two spaces of padding per column.
    columnWidth += 2 * sw;
    int labels = 0;
    for (int off : crossing.off)
        w.UpdateMaxWidth(canvas, labels, w.PlayerName(off));
    y += band;
    // Columns begin one space after the widest replaced player's name.
    const int first = margin + labels + sw;
    for (std::size_t c = 0; c < crossing.on.size(); ++c)
        w.TextOutAngle(canvas, first + int(c) * columnWidth, y, 900, true, false, false, false,
                       w.PlayerName(crossing.on[c]));
    y += lh;
    const QColor most = ColorRefToQColor(w.Settings().GetColor(mostColours, 1));
    const auto& pairs = Stats().SubstitutionPairs[std::size_t(Venue() - 1)];
    for (std::size_t r = 0; r < crossing.off.size(); ++r) {
        const int off = crossing.off[r];
        const int rowY = y + int(r) * lh;
        canvas.SetFontStyle(true, false, false, false);
        CanvasTextOut(canvas, margin, rowY, w.PlayerName(off));
        canvas.SetFontStyle(false, false, false, false);
        canvas.SetTextAlignment(TCanvas::AlignCenter | TCanvas::AlignTop);
        for (std::size_t c = 0; c < crossing.on.size(); ++c) {
            const int on = crossing.on[c];
            const int count = pairs[std::size_t(off - 1)][std::size_t(on - 1)];
            // The diagonal, a player replaced by himself, shows a dash; it shows two dashes once
            // largest has two or more digits.
            const QString text =
                off == on ? QString(crossing.largest > 9 ? "--" : "-") : QString::number(count);
            // Only off-diagonal cells equal to largest take the highlight colour; colour and
            // alignment are reset after each row.
            canvas.SetFontColor(off != on && count == crossing.largest ? most : QColor(Qt::black));
            CanvasTextOut(canvas, first + int(c) * columnWidth + columnWidth / 2, rowY, text);
        }
        canvas.SetFontColor(Qt::black);
        canvas.SetTextAlignment(TCanvas::AlignLeft | TCanvas::AlignTop);
    }
    // Moves past every row and one blank line.
    y += int(crossing.off.size() + 1) * lh;
    w.ExtendContent(first + int(crossing.on.size()) * columnWidth, y);
}

void TTeamPlayersPage::WriteHTML() {
    TStatistiquesEquipe& w = Window();
    // HTMLClass(i) refers to the i-th name registered here. 0-4 are for the summary lines and 5-9
    // for the table captions. 10-14 are for full-time rows and 15-19 for the other rows. 20 is the
    // legend, and 21-27 are for the substitution table.
    AddHTMLClasses({"clsNumberPlayersNone",
                    "clsNumberPlayers",
                    "clsSubstitutesNone",
                    "clsSubstitutesOne",
                    "clsSubstitutesMore",
                    "clsTablePlayersTitleName",
                    "clsTablePlayersTitleTime",
                    "clsTablePlayersTitleGames",
                    "clsTablePlayersTitleTitular",
                    "clsTablePlayersTitleSubstitute",
                    "clsTablePlayersPlayerNameFullTime",
                    "clsTablePlayersPlayerTimeFullTime",
                    "clsTablePlayersPlayerGamesFullTime",
                    "clsTablePlayersPlayerTitularFullTime",
                    "clsTablePlayersPlayerSubstituteFullTime",
                    "clsTablePlayersPlayerName",
                    "clsTablePlayersPlayerTime",
                    "clsTablePlayersPlayerGames",
                    "clsTablePlayersPlayerTitular",
                    "clsTablePlayersPlayerSubstitute",
                    "clsCaptionFullTime",
                    "clsSubstituteTableTitle",
                    "clsTableSubstituteTitlePlayerSubstituted",
                    "clsTableSubstituteTitlePlayerSubstitute",
                    "clsTableSubstitutePlayerNameSubstituted",
                    "clsTableSubstitutePlayerNumberNotAvailable",
                    "clsTableSubstitutePlayerNumberMax",
                    "clsTableSubstitutePlayerNumber"});
    // Wraps already encoded text in a padded cell; numbers are passed without encoding.
    const auto cell = [&](std::size_t cls, const std::string& text) {
        return "<td " + w.HTMLClass(cls) + ">&nbsp;" + text + "&nbsp;</td>";
    };
    const int used = Stats().PlayersUsed[std::size_t(Venue() - 1)];
    const int substitutes = SubstituteCount();
    // The class is picked by the same count that chose the line's text.
    w.WriteOutput(w.TableTag() + "<tr><td " + w.HTMLClass(used == 1 ? 0 : 1) + ">" +
                  w.EncodeHTML(PlayersLine()) + "</td></tr></table><br />");
    // Classes 2, 3 and 4 for no, one and more substitutes, matching the three texts of
    // SubstitutesLine.
    w.WriteOutput(w.TableTag() + "<tr><td " +
                  w.HTMLClass(substitutes == 0   ? 2
                              : substitutes == 1 ? 3
                                                 : 4) +
                  ">" + w.EncodeHTML(SubstitutesLine()) + "</td></tr></table>");
    std::string header =
        "<br /><p />" + w.TableTag() + "<tr><td " + w.HTMLClass(5) + ">&nbsp;</td>";
    // Captions use the same four text ids as the canvas columns, with classes 6 to 9.
    for (int c = 0; c < 4; ++c)
        header += cell(std::size_t(6 + c), w.EncodeHTML(w.Text(minutesText + c)));
    w.WriteOutput(header + "</tr>");
    bool legend = false;
    for (const Row& row : Rows()) {
        // Full-time rows use classes 10-14 and the others 15-19, cell by cell in column order.
        const std::size_t base = row.allMatches ? 10 : 15;
        legend = legend || row.allMatches;
        w.WriteOutput("<tr>" + cell(base, w.EncodeHTML(row.name)) +
                      cell(base + 1, std::to_string(row.minutes)) +
                      cell(base + 2, std::to_string(row.started + row.cameOn)) +
                      cell(base + 3, std::to_string(row.started)) +
                      cell(base + 4, std::to_string(row.cameOn)) + "</tr>");
    }
    w.WriteOutput("</table>");
    if (w.ViewCaption && legend)
        w.WriteOutput("<br /><p />" + w.TableTag() + "<tr><td " + w.HTMLClass(20) + ">" +
                      BoldLegendHTML(inText) + "</td></tr></table>");
    // As on the canvas, the substitution table is left out when no pair was counted.
    const Crossing crossing = Substitutions();
    if (crossing.largest == 0)
        return;
    w.WriteOutput("<br /><p />" + w.TableTag() + "<tr><td " + w.HTMLClass(21) + ">" +
                  w.EncodeHTML(w.Text(substitutionsText)) + "</td></tr></table><br /><p />" +
                  w.TableTag());
    std::string line = "<tr><td " + w.HTMLClass(22) + ">&nbsp;</td>";
    for (int on : crossing.on)
        line += cell(23, w.EncodeHTML(w.PlayerName(on)));
    w.WriteOutput(line + "</tr>");
    const auto& pairs = Stats().SubstitutionPairs[std::size_t(Venue() - 1)];
    for (int off : crossing.off) {
        line = "<tr><td " + w.HTMLClass(24) + ">&nbsp;" + w.EncodeHTML(w.PlayerName(off)) + "</td>";
        for (int on : crossing.on) {
            const int count = pairs[std::size_t(off - 1)][std::size_t(on - 1)];
            // As on the canvas, the diagonal shows dashes (class 25), and only off-diagonal cells
            // equal to largest get class 26.
            if (off == on)
                line += cell(25, crossing.largest > 9 ? "--" : "-");
            else
                line += cell(count == crossing.largest ? 26 : 27, std::to_string(count));
        }
        w.WriteOutput(line + "</tr>");
    }
    w.WriteOutput("</table>");
}
