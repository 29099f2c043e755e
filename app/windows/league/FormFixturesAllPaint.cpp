/*
 * Paints the all-fixtures window in two passes through DrawFixturesPage. The first pass only
 * measures how far right the fixture lines reach. The second draws, placing every matchday's small
 * standings table just past that point. For each matchday, DrawFixtureLines writes the date lines
 * and the games with result-coloured names, and DrawTableOfDay draws the table beside them in the
 * column order the language gives. The y position is passed by reference, so each matchday starts
 * below the taller of its fixture lines and its table.
 */
#include "FormFixturesAll.h"

#include "binding/Language.h"
#include "binding/PrmSoftwareBase.h"
#include "windows/framework/CanvasText.h"
#include "windows/framework/ColorRef.h"

#include <Canvas.h>

#include <algorithm>
#include <array>

namespace {
constexpr int goalDifferenceText = 16309;
constexpr int pointsText = 16301;
// The league-table column codes the small table shows.
constexpr std::uint8_t rankColumn = 2;
constexpr std::uint8_t teamColumn = 3;
constexpr std::uint8_t goalDifferenceColumn = 11;
constexpr std::uint8_t pointsColumn = 12;
// Room for the column codes GetLeagueTableOrder writes; the count it reports is clamped to this.
constexpr int columnCodeRoom = 32;
const QString separator = QStringLiteral(" - ");
} // namespace

void TFormFixturesAll::PrintCanvas(TCanvas& canvas) {
    int x = 0;
    int y = 0;
    BeginPage(canvas, x, y);
    // rightmost starts at the left margin and gathers the widest fixture line over every matchday,
    // so all the small tables share one x.
    int rightmost = x;
    // The measuring pass works on its own copy of y, so the drawing pass still starts at the top
    // of the page.
    int measuredY = y;
    DrawFixturesPage(canvas, x, measuredY, false, rightmost);
    DrawFixturesPage(canvas, x, y, true, rightmost);
    // Only the height is extended here; widths are extended as each line and table is placed.
    ExtendContent(0, y);
    EndPage(canvas, x, y);
}

void TFormFixturesAll::DrawFixturesPage(TCanvas& canvas, int x0, int& y, bool draw,
                                        int& rightmost) {
    const int lineHeight = LineHeight();
    for (const auto& matchday : fixtures_.Matchdays()) {
        int x = x0;
        // The listed games plus the date lines give the number of body lines DrawFixtureLines will
        // write for this matchday.
        const auto listed = std::count_if(matchday.games.begin(), matchday.games.end(),
                                          [](const auto& game) { return game.Listed(); });
        int dateLines = 0;
        for (std::size_t k = 0; k < matchday.games.size(); ++k)
            if (matchday.games[k].Listed() && StartsDate(matchday, k))
                ++dateLines;
        const int fixtureLines = int(listed) + dateLines;
        // The fit test counts only the heading and the fixture lines, and only the drawing pass
        // breaks pages while printing. Example: 4 listed games on 2 dates need 1 + 6 lines below
        // y, or the matchday moves to a new page.
        if (draw && Printing && y + (1 + fixtureLines) * lineHeight > PageBottom())
            NewPrintPage(canvas, x, y);

        UseBodyFont(canvas);
        canvas.SetFontStyle(true, false, false, false);
        const QString heading = Heading(matchday.number);
        if (draw)
            CanvasTextOut(canvas, x, y, heading);
        ExtendContent(x + CanvasTextWidth(canvas, heading), 0);
        y += lineHeight;
        // The table's header row sits level with the first line under the heading.
        const int tableTop = y;
        x += SpaceWidth;
        UseBodyFont(canvas);
        DrawFixtureLines(canvas, matchday, x, y, draw, rightmost);
        // The table is drawn only in the drawing pass, when rightmost already holds the measured
        // maximum; four spaces separate it from the fixtures.
        if (draw)
            DrawTableOfDay(canvas, matchday, rightmost + 4 * SpaceWidth, tableTop);
        // The table's rows are its lines plus a header row. Example: 20 teams give 21 rows, so
        // with 6 fixture lines y moves 15 more lines down and the next matchday clears the table.
        const int tableRows = int(matchday.lines.size()) + 1;
        if (fixtureLines < tableRows)
            y += (tableRows - fixtureLines) * lineHeight;
        // A blank line follows every matchday.
        y += lineHeight;
    }
}

void TFormFixturesAll::DrawFixtureLines(TCanvas& canvas, const TAllFixtures::Matchday& matchday,
                                        int x, int& y, bool draw, int& rightmost) {
    // The favourite team gets the first style flag both when measured and when drawn, so the
    // measured widths match the drawn names.
    const auto useTeamFont = [&](int team) {
        UseBodyFont(canvas);
        canvas.SetFontStyle(team == FavoriteTeam, false, false, false);
    };
    // Column widths come from this matchday's listed games only, each name measured in its own
    // team's font.
    int homeWidth = 0;
    int awayWidth = 0;
    for (const auto& game : matchday.games) {
        if (!game.Listed())
            continue;
        useTeamFont(game.home);
        homeWidth = std::max(homeWidth, CanvasTextWidth(canvas, TeamName(game.home)));
        useTeamFont(game.away);
        awayWidth = std::max(awayWidth, CanvasTextWidth(canvas, TeamName(game.away)));
    }
    UseBodyFont(canvas);
    const int separatorWidth = CanvasTextWidth(canvas, separator);
    for (std::size_t k = 0; k < matchday.games.size(); ++k) {
        const auto& game = matchday.games[k];
        if (!game.Listed())
            continue;
        if (StartsDate(matchday, k)) {
            UseBodyFont(canvas);
            canvas.SetFontStyle(false, true, false, false);
            if (draw)
                CanvasTextOut(canvas, x, y, LongDate(game.date));
            y += LineHeight();
        }
        // Draws the name in the colour of that team's own result and returns its right edge. Goals
        // are passed from the team's side, so the home and away calls swap them.
        const auto drawName = [&](int team, int goals, int opponentGoals, int at) {
            useTeamFont(team);
            canvas.SetFontColor(ResultColour(goals, opponentGoals));
            if (draw)
                CanvasTextOut(canvas, at, y, TeamName(team));
            return at + CanvasTextWidth(canvas, TeamName(team));
        };
        drawName(game.home, game.homeGoals, game.awayGoals, x);
        UseBodyFont(canvas);
        canvas.SetFontColor(Qt::black);
        // The separator starts at the end of the home column, not at the end of the home name, so
        // separators align.
        if (draw)
            CanvasTextOut(canvas, x + homeWidth, y, separator);
        int end =
            drawName(game.away, game.awayGoals, game.homeGoals, x + homeWidth + separatorWidth);
        UseBodyFont(canvas);
        canvas.SetFontColor(Qt::black);
        if (game.HasScore()) {
            const QString score = QStringLiteral("%1 - %2").arg(game.homeGoals).arg(game.awayGoals);
            // The score starts two spaces after the away column. Example: x 10, home width 80,
            // separator 12, away width 70 and SpaceWidth 4 give 180.
            const int scoreX = x + homeWidth + separatorWidth + awayWidth + 2 * SpaceWidth;
            if (draw)
                CanvasTextOut(canvas, scoreX, y, score);
            // end is the away name's right edge, or the score's right edge when there is a score.
            end = scoreX + CanvasTextWidth(canvas, score);
        }
        ExtendContent(end, 0);
        // Only the measuring pass updates rightmost, so it stays fixed while the tables are drawn.
        if (!draw)
            rightmost = std::max(rightmost, end);
        y += LineHeight();
    }
}

void TFormFixturesAll::DrawTableOfDay(TCanvas& canvas, const TAllFixtures::Matchday& matchday,
                                      int x, int y) {
    const int lineHeight = LineHeight();
    // Settings colour 6,1 fills the odd rows.
    const QColor grey = ColorRefToQColor(Settings().GetColor(6, 1));
    const auto& lines = matchday.lines;
    const auto rowFont = [&](const TAllFixtures::Line& line) {
        UseBodyFont(canvas);
        canvas.SetFontStyle(line.team == FavoriteTeam, false, false, false);
    };
    // band reads x by reference, so the bands follow x as each column moves it right.
    const auto band = [&](int j, int width) {
        return QRect(x, y + j * lineHeight, width, lineHeight);
    };
    // Gives row j its band: odd rows grey, even rows white.
    const auto paintBand = [&](int j, int width) {
        // Row 0 is the header, so the first team row, row 1, is grey. The band colour is returned
        // so a blazon can be drawn on a matching background.
        if (j % 2 == 1) {
            canvas.SetPen(grey);
            canvas.SetBrush(grey);
            const QRect r = band(j, width);
            canvas.Rectangle(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
        } else {
            canvas.SetPen(Qt::black);
            canvas.SetBrush(Qt::white);
        }
        return j % 2 == 1 ? grey : QColor(Qt::white);
    };
    // A column of right-aligned texts under an optional bold header.
    const auto numberColumn = [&](const QString& header, auto text, int gap) {
        UseBodyFont(canvas);
        canvas.SetFontStyle(true, false, false, false);
        // The width covers the bold header and each row's value in that row's font; gap is added
        // after.
        int widest = header.isEmpty() ? 0 : CanvasTextWidth(canvas, header);
        for (const auto& line : lines) {
            rowFont(line);
            widest = std::max(widest, CanvasTextWidth(canvas, text(line)));
        }
        const int width = widest + gap;
        canvas.SetTextAlignment(TCanvas::AlignRight | TCanvas::AlignTop);
        // A column without a header is shifted one space right within its band. Example: widest 20
        // and SpaceWidth 4 put the right edge at x + 24.
        const int right = header.isEmpty() ? x + SpaceWidth + widest : x + widest;
        if (!header.isEmpty()) {
            UseBodyFont(canvas);
            canvas.SetFontStyle(true, false, false, false);
            canvas.SetBrush(Qt::white);
            CanvasTextRect(canvas, band(0, width), right, y, header);
        }
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const int j = int(k) + 1;
            rowFont(lines[k]);
            paintBand(j, width);
            CanvasTextRect(canvas, band(j, width), right, y + j * lineHeight, text(lines[k]));
        }
        canvas.SetTextAlignment(TCanvas::AlignLeft | TCanvas::AlignTop);
        // The next column starts where this column's band ends.
        x += width;
    };

    std::int32_t count = 0;
    std::array<std::uint8_t, columnCodeRoom> codes{};
    Language().GetLeagueTableOrder(count, codes.data());
    canvas.SetFontColor(Qt::black);
    // Only the rank, team, goal difference and points codes are drawn, and other codes are
    // skipped. The count is clamped to 0 to 32, so codes is never read past its end.
    for (int index = 0; index < std::clamp(count, 0, columnCodeRoom); ++index) {
        switch (codes[std::size_t(index)]) {
        case rankColumn:
            numberColumn(
                QString(),
                [](const TAllFixtures::Line& line) { return QStringLiteral("%1.").arg(line.rank); },
                3 * SpaceWidth);
            break;
        case teamColumn: {
            // Blazons take a column of lineHeight plus one space. x moves on only if at least one
            // blazon was drawn, so no empty gap is left when none load.
            if (HasBlazons(false)) {
                const int width = lineHeight + SpaceWidth;
                bool drawn = false;
                for (std::size_t k = 0; k < lines.size(); ++k) {
                    const int j = int(k) + 1;
                    const QColor background = paintBand(j, width);
                    QImage blazon;
                    // Each blazon is two pixels smaller than the row height and drawn on the row's
                    // band colour.
                    if (TeamBlazonBitmap(lines[k].team, background, blazon, lineHeight - 2,
                                         lineHeight - 2)) {
                        DrawGraphic(canvas, x, y + j * lineHeight, blazon);
                        drawn = true;
                    }
                }
                if (drawn)
                    x += width;
            }
            int widest = 0;
            for (const auto& line : lines) {
                rowFont(line);
                widest = std::max(widest, CanvasTextWidth(canvas, TeamName(line.team)));
            }
            // Team names are left aligned in a band two spaces wider than the widest name.
            const int width = widest + 2 * SpaceWidth;
            for (std::size_t k = 0; k < lines.size(); ++k) {
                const int j = int(k) + 1;
                rowFont(lines[k]);
                paintBand(j, width);
                CanvasTextRect(canvas, band(j, width), x, y + j * lineHeight,
                               TeamName(lines[k].team));
            }
            x += width;
            break;
        }
        case goalDifferenceColumn:
            numberColumn(
                Language().GetString(goalDifferenceText) + QLatin1Char(' '),
                [](const TAllFixtures::Line& line) {
                    // Positive differences get a plus sign; zero and negative values print as
                    // plain numbers.
                    return line.goalDifference > 0 ? QStringLiteral("+%1").arg(line.goalDifference)
                                                   : QString::number(line.goalDifference);
                },
                SpaceWidth);
            break;
        case pointsColumn:
            numberColumn(
                Language().GetString(pointsText),
                [](const TAllFixtures::Line& line) { return QString::number(line.points); },
                2 * SpaceWidth);
            break;
        default:
            break;
        }
    }
    // Content is extended over the header row plus one row per line.
    ExtendContent(x, y + (int(lines.size()) + 1) * lineHeight);
    // The brush and font are reset so later drawing doesn't inherit the last band's settings.
    canvas.SetBrush(Qt::white);
    UseBodyFont(canvas);
}
