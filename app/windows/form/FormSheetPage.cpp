/*
 * Lays out and draws the form sheet on one canvas in two passes that share the cursor x_ and y_.
 * In the first pass drawing_ is false: Text writes nothing, but widths are still measured and
 * SetColumnStart records in columns_ the furthest start each slot reaches over all team blocks.
 * The second pass draws, and each slot starts at that recorded column, so the columns of every
 * block line up. In the two-team and day-forecast modes entries come in pairs, k-1 home and k
 * away, and the meetings, comparison and forecast hang off the even entry. Each Draw method moves
 * the cursor and passes its extent to ExtendContent.
 */
#include "FormSheetPage.h"

#include "binding/Language.h"
#include "binding/PrmSoftwareBase.h"
#include "Canvas.h"
#include "FormSheetTexts.h"
#include "FormStatForm.h"
#include "StatFormSheet.h"
#include "windows/framework/CanvasText.h"
#include "windows/framework/ColorRef.h"

#include <algorithm>
#include <cmath>
#include <functional>

using namespace formsheet;

namespace {
// Settings number ids giving how many last games, next games and earlier meetings to show.
constexpr int lastGamesNumber = 13, nextGamesNumber = 14, previousFixturesNumber = 15;
// Colour group of the results; ResultColour maps result 1, 2, 3 to items 4, 5, 6.
constexpr int resultColours = 2, winColour = 4; // then draw, loss
// Colour of the shaded (odd) rows of the rank tables.
constexpr int shadeGroup = 6, shadeItem = 1;
constexpr int gradientBands = 256;
} // namespace

TFormSheetPage::TFormSheetPage(TFormStatForm& window, platform::TCanvas& canvas)
    : w_(window), canvas_(canvas) {
    // Every offset on the page is a multiple of these two, read once here.
    L_ = w_.LineHeight();
    B_ = w_.SpaceWidth;
}

// Entries are numbered from 1, so k = 1 is element 0; k is not range-checked.
const TStatFormTeam& TFormSheetPage::Entry(int k) const {
    return w_.Sheet().Entries()[std::size_t(k - 1)];
}

// Measuring keeps the largest start seen, drawing jumps to it: if block 1 reaches its last games
// at 300 and block 2 at 340, both are drawn at 340. columns_ is never reset, so the measuring pass
// must run before the drawing pass.
void TFormSheetPage::SetColumnStart(Slot slot) {
    if (drawing_)
        x_ = columns_[slot];
    else
        columns_[slot] = std::max(columns_[slot], x_);
}

void TFormSheetPage::Text(int x, int y, const QString& text) const {
    if (drawing_)
        CanvasTextOut(canvas_, x, y, text);
}

void TFormSheetPage::TextRight(int right, int y, const QString& text) const {
    // The width is taken with the current font, so Bold must be set before the call.
    Text(right - Width(text), y, text);
}

int TFormSheetPage::Width(const QString& text) const {
    return CanvasTextWidth(canvas_, text);
}

void TFormSheetPage::Bold(bool on) const {
    canvas_.SetFontStyle(on, false, false, false);
}

void TFormSheetPage::Colour(const QColor& colour) const {
    canvas_.SetFontColor(colour);
}

QColor TFormSheetPage::ResultColour(int result) const {
    return ColorRefToQColor(w_.Settings().GetColor(resultColours, winColour + result - 1));
}

// x and y give the start and receive the cursor after the page.
void TFormSheetPage::Draw(int& x, int& y) {
    const TStatFormSheet& sheet = w_.Sheet();
    const int mode = sheet.GetMode();
    const int count = int(sheet.Entries().size());
    const int margin = w_.Margin();
    const int start = y;
    y_ = start;
    drawing_ = false;
    // The day forecast has no team blocks, so nothing is measured and columns_ stays as it is.
    if (mode != TStatFormSheet::DayForecast) {
        for (int k = 1; k <= count; ++k) {
            x_ = margin;
            DrawTeamBlock(k);
        }
    }
    drawing_ = true;
    y_ = start;
    int forecasts = 0;
    for (int k = 1; k <= count; ++k) {
        x_ = margin;
        const int top = y_;
        // lower tracks the bottom of the meetings and comparison column, band the top of the band
        // under the block.
        int lower = y_;
        int band = y_;
        if (mode != TStatFormSheet::DayForecast) {
            DrawTeamBlock(k);
            y_ += L_;
            band = y_;
            x_ = margin;
            // The earlier meetings go on the left and the comparison starts a margin to their
            // right; when there are no meetings this returns 0 and the comparison starts at the
            // margin.
            const int right = DrawPreviousMeetings(k);
            x_ = right + margin;
            lower = y_;
            // The comparison starts back at the band's top, beside the meetings.
            y_ = band;
            DrawComparison(k);
            lower = std::max(lower, y_);
        }
        // In the block modes the forecast sits beside the comparison, from the band's top; in the
        // day forecast it starts where the previous game ended.
        y_ = mode != TStatFormSheet::DayForecast ? band : top;
        // The first call only tests whether the pair has a forecast; the game title must be drawn
        // before the bars, and every title after the first gets a blank line above it.
        if (DrawForecast(k, false)) {
            if (mode == TStatFormSheet::DayForecast)
                DrawGameTitle(k, forecasts > 0);
            DrawForecast(k, true);
            ++forecasts;
        }
        // The next entry starts under whichever is lower, the bars or the meetings and comparison.
        y_ = std::max(y_, lower);
    }
    x_ = margin;
    // A finished season shows its text in any mode; the no-bet text appears only for a day
    // forecast that drew no game. Both take two lines.
    if (sheet.SeasonFinished() || (mode == TStatFormSheet::DayForecast && forecasts == 0)) {
        const QString text =
            w_.Language().GetString(sheet.SeasonFinished() ? SeasonFinishedText : NoBetText);
        Text(x_, y_, text);
        w_.ExtendContent(x_ + Width(text), y_ + 2 * L_);
        y_ += 2 * L_;
    } else if (mode == TStatFormSheet::DayForecast) {
        w_.ExtendContent(x_, y_ + L_);
    }
    x = x_;
    y = y_;
}

// The rank table, then the last games; in pair mode the home or away table and its games follow,
// otherwise the next games.
void TFormSheetPage::DrawTeamBlock(int k) {
    const TStatFormTeam& entry = Entry(k);
    const bool pair = w_.Sheet().IsPair();
    SetColumnStart(TableSlot);
    DrawRankTable(entry.overallRows, entry.team);
    // rows is the tallest of the tables and lists; the venue rows count here even in one-team
    // mode.
    int rows = std::max<int>(int(entry.overallRows.size()), int(entry.venueRows.size()));
    rows = std::max(rows, DrawLastGames(LastGamesSlot, k, entry.playedGames));
    if (pair) {
        SetColumnStart(VenueTableSlot);
        x_ += 4 * B_;
        DrawRankTable(entry.venueRows, entry.team);
        rows = std::max(rows, DrawLastGames(VenueGamesSlot, k, entry.venueGames));
    } else {
        SetColumnStart(NextGamesSlot);
        rows = std::max(rows, DrawNextGames(k));
    }
    // One line for the titles, rows lines and a blank line: six rows move y_ by eight lines.
    y_ += (rows + 1) * L_ + L_;
    w_.ExtendContent(x_, y_);
}

// Returns the table's right edge; with no rows nothing is drawn and x_ stays.
int TFormSheetPage::DrawRankTable(const std::vector<TStatFormRankRow>& rows, int ownTeam) {
    if (rows.empty())
        return x_;
    const TLanguage& language = w_.Language();
    const double scale = w_.PrintScale();
    const std::vector<int> codes = TableColumns(language);
    const bool blazons = w_.HasBlazons(false);
    const int side = std::max(1, L_ - int(std::trunc(2 * scale)));
    const QColor shade = ColorRefToQColor(w_.Settings().GetColor(shadeGroup, shadeItem));
    const auto rowBold = [&](const TStatFormRankRow& row) { Bold(row.team == ownTeam); };
    // Widest of the bold header and of each row's text in that row's weight (the own team is
    // bold).
    const auto widest = [&](auto text, const QString& header) {
        Bold(true);
        int width = header.isEmpty() ? 0 : Width(header);
        for (const TStatFormRankRow& row : rows) {
            rowBold(row);
            width = std::max(width, Width(text(row)));
        }
        Bold(false);
        return width;
    };
    const auto rank = [](const TStatFormRankRow& r) { return QStringLiteral("%1.").arg(r.rank); };
    const auto name = [&](const TStatFormRankRow& r) { return w_.TeamName(r.team); };
    const auto difference = [](const TStatFormRankRow& r) {
        return SignedNumber(r.goalDifference);
    };
    const auto points = [](const TStatFormRankRow& r) { return QString::number(r.points); };
    const QString differenceHeader = language.GetString(GoalDifferenceHeader);
    const QString pointsHeader = language.GetString(PointsHeader);

    // Column widths first, so that a shaded row spans the whole table.
    struct Column {
        int code;
        int width;
        bool blazon;
    };
    std::vector<Column> columns;
    for (int code : codes) {
        switch (code) {
        case RankColumn:
            columns.push_back({code, widest(rank, {}) + 3 * B_, false});
            break;
        case TeamColumn:
            // The blazon column exists only if blazons are on and at least one listed team has
            // one; it is a line height plus a blank wide.
            if (blazons && std::any_of(rows.begin(), rows.end(), [&](const auto& r) {
                    return w_.TeamBlazon(r.team, false) != nullptr;
                }))
                columns.push_back({code, L_ + B_, true});
            columns.push_back({code, widest(name, {}) + 2 * B_, false});
            break;
        case GoalDifferenceColumn:
            columns.push_back({code, widest(difference, differenceHeader) + B_, false});
            break;
        case PointsColumn:
            columns.push_back({code, widest(points, pointsHeader) + 2 * B_, false});
            break;
        default:
            break;
        }
    }
    int total = 0;
    for (const Column& column : columns)
        total += column.width;
    const int left = x_;
    // Shading first, so the texts are drawn over it. Row j sits at y_ + j lines, leaving the top
    // line for the headers, and rows 1, 3, 5 are shaded.
    for (std::size_t j = 1; j <= rows.size(); ++j) {
        const int rowY = y_ + int(j) * L_;
        if (drawing_ && j % 2 == 1) {
            canvas_.SetPen(shade);
            canvas_.SetBrush(shade);
            canvas_.FillRect(QRect(left, rowY, total, L_));
        }
    }
    int x = left;
    for (const Column& column : columns) {
        const int right = x + column.width;
        if (column.code == GoalDifferenceColumn || column.code == PointsColumn) {
            canvas_.SetBrush(Qt::white);
            Bold(true);
            const QString& header =
                column.code == GoalDifferenceColumn ? differenceHeader : pointsHeader;
            TextRight(right - B_, y_, header);
        }
        for (std::size_t j = 1; j <= rows.size(); ++j) {
            const TStatFormRankRow& row = rows[j - 1];
            const int rowY = y_ + int(j) * L_;
            // The brush follows the row's background so the text and the blazon picture match the
            // shading.
            const QColor background = j % 2 == 1 ? shade : QColor(Qt::white);
            canvas_.SetBrush(background);
            rowBold(row);
            switch (column.code) {
            case RankColumn:
                // This works out to a right edge of x + widest + B_, leaving two blanks after the
                // rank.
                TextRight(x + B_ + (column.width - 3 * B_), rowY, rank(row));
                break;
            case TeamColumn:
                if (column.blazon) {
                    QImage bitmap;
                    if (drawing_ && w_.TeamBlazonBitmap(row.team, background, bitmap, side, side))
                        w_.DrawGraphic(canvas_, x, rowY + (L_ - side) / 2, bitmap);
                } else {
                    Text(x, rowY, name(row));
                }
                break;
            case GoalDifferenceColumn:
                TextRight(right - B_, rowY, difference(row));
                break;
            case PointsColumn:
                TextRight(right - B_, rowY, points(row));
                break;
            default:
                break;
            }
        }
        x = right;
    }
    // White brush and regular weight again for the next drawings.
    canvas_.SetBrush(Qt::white);
    Bold(false);
    x_ = x;
    return x_;
}

// Returns the number of rows drawn; with none, returns 0 before the slot is recorded, so a block
// without games does not move the column.
int TFormSheetPage::DrawLastGames(Slot slot, int k, const std::vector<TStatFormGame>& games) {
    const int n = std::min(w_.Settings().GetNumber(lastGamesNumber), int(games.size()));
    if (n <= 0)
        return 0;
    const TLanguage& language = w_.Language();
    const int team = Entry(k).team;
    SetColumnStart(slot);
    x_ += 4 * B_;
    const int left = x_;
    Bold(true);
    const QString title = LastGamesTitle(language, n);
    Text(left, y_, title);
    const int titleRight = left + Width(title);
    Bold(false);
    // The n most recent games, the most recent first.
    std::vector<const TStatFormGame*> shown;
    // Games are taken as oldest first: with 10 games and n = 3 the rows are games 9, 8 and 7.
    for (int i = 0; i < n; ++i)
        shown.push_back(&games[games.size() - 1 - std::size_t(i)]);
    const std::function<QString(const TStatFormGame&)> cells[] = {
        [&](const TStatFormGame& g) { return language.ShortStringDate(g.day, g.month); },
        [&](const TStatFormGame& g) { return w_.TeamName(g.home); },
        [&](const TStatFormGame& g) { return w_.TeamName(g.away); },
        [](const TStatFormGame& g) { return QString::number(g.homeGoals); },
        [](const TStatFormGame& g) { return QString::number(g.awayGoals); },
    };
    int x = left;
    // One column at a time: its widest cell, then its texts, then two blanks of gap.
    for (int column = 0; column < 5; ++column) {
        int width = 0;
        for (const TStatFormGame* game : shown)
            width = std::max(width, Width(cells[column](*game)));
        int rowY = y_ + L_;
        for (const TStatFormGame* game : shown) {
            // Only the team's own name is coloured, by its result in that game; all other cells
            // are black.
            const bool own =
                (column == 1 && game->home == team) || (column == 2 && game->away == team);
            Colour(own ? ResultColour(TeamResult(*game, team)) : QColor(Qt::black));
            Text(x, rowY, cells[column](*game));
            rowY += L_;
        }
        x += width + 2 * B_;
    }
    Colour(Qt::black);
    // The list ends at its columns or its title, whichever reaches further.
    x_ = std::max(x, titleRight);
    return n;
}

// The caller records the slot; returns the number of rows, 0 when there are none.
int TFormSheetPage::DrawNextGames(int k) {
    const TStatFormTeam& entry = Entry(k);
    const int n = std::min(w_.Settings().GetNumber(nextGamesNumber), int(entry.comingGames.size()));
    if (n <= 0)
        return 0;
    const TLanguage& language = w_.Language();
    x_ += 4 * B_;
    const int left = x_;
    Bold(true);
    const QString title = NextGamesTitle(language, n);
    Text(left, y_, title);
    const int titleRight = left + Width(title);
    Bold(false);
    // The place in brackets is shown only for the opponent.
    const auto place = [&](int team, int rank) {
        return team == entry.team ? QString() : QStringLiteral("(%1)").arg(rank);
    };
    // Columns: date, home, home place, away, away place; the places right-aligned.
    const std::function<QString(const TStatFormGame&)> cells[] = {
        [&](const TStatFormGame& g) { return language.ShortStringDate(g.day, g.month); },
        [&](const TStatFormGame& g) { return w_.TeamName(g.home); },
        [&](const TStatFormGame& g) { return place(g.home, g.homeRank); },
        [&](const TStatFormGame& g) { return w_.TeamName(g.away); },
        [&](const TStatFormGame& g) { return place(g.away, g.awayRank); },
    };
    int x = left;
    for (int column = 0; column < 5; ++column) {
        // The team's own name is bold, and its width is measured in that same weight.
        const auto bold = [&](const TStatFormGame& g) {
            Bold((column == 1 && g.home == entry.team) || (column == 3 && g.away == entry.team));
        };
        int width = 0;
        for (int i = 0; i < n; ++i) {
            bold(entry.comingGames[std::size_t(i)]);
            width = std::max(width, Width(cells[column](entry.comingGames[std::size_t(i)])));
        }
        for (int i = 0; i < n; ++i) {
            const TStatFormGame& game = entry.comingGames[std::size_t(i)];
            bold(game);
            const QString text = cells[column](game);
            const int rowY = y_ + (i + 1) * L_;
            if (column == 2 || column == 4)
                TextRight(x + width, rowY, text);
            else
                Text(x, rowY, text);
        }
        Bold(false);
        // A wider gap after the home place separates the two sides of the game.
        x += width + (column == 2 ? 2 * B_ : B_);
    }
    x_ = std::max(x, titleRight);
    return n;
}

// Only the even entry of a pair draws them, from the home entry's list; returns the right edge, or
// 0 when nothing is drawn.
int TFormSheetPage::DrawPreviousMeetings(int k) {
    if (!w_.Sheet().IsPair() || k % 2 != 0)
        return 0;
    const std::vector<TStatFormGame>& meetings = Entry(k - 1).previousMeetings;
    const int all = int(meetings.size());
    const int n = std::min(w_.Settings().GetNumber(previousFixturesNumber), all);
    if (n <= 0)
        return 0;
    const int left = x_;
    int right = left;
    // When more meetings exist than are shown, a summary over all of them comes first: with 12
    // meetings and a setting of 5, summaries over 12 and over 5, then 5 lines.
    if (all > n) {
        DrawMeetingsSummary(meetings, all, right);
        x_ = left;
    }
    DrawMeetingsSummary(meetings, n, right);
    const auto season = [](const TStatFormGame& g) {
        return QStringLiteral("%1/%2 - ").arg(g.firstYear).arg(g.lastYear);
    };
    const auto matchday = [&](const TStatFormGame& g) {
        return w_.MatchdayOrdinal(g.matchday) + QStringLiteral(" - ");
    };
    int seasonWidth = 0;
    int matchdayWidth = 0;
    int goalsWidth = 0;
    Bold(true);
    for (int i = 0; i < n; ++i) {
        // Most recent meeting first.
        const TStatFormGame& g = meetings[meetings.size() - 1 - std::size_t(i)];
        seasonWidth = std::max(seasonWidth, Width(season(g)));
        matchdayWidth = std::max(matchdayWidth, Width(matchday(g)));
        // One width serves both goal columns; the home goals' width includes their trailing space.
        goalsWidth = std::max({goalsWidth, Width(QStringLiteral("%1 ").arg(g.homeGoals)),
                               Width(QString::number(g.awayGoals))});
    }
    Bold(false);
    // Seen from that side: a win is bold in the win colour, a draw in the draw colour, a loss
    // black.
    const auto goals = [&](int own, int other, int rightEdge, int rowY, const QString& text) {
        const bool won = own > other;
        Bold(won);
        Colour(won ? ResultColour(1) : own == other ? ResultColour(2) : QColor(Qt::black));
        TextRight(rightEdge, rowY, text);
        Bold(false);
        Colour(Qt::black);
    };
    for (int i = 0; i < n; ++i) {
        const TStatFormGame& g = meetings[meetings.size() - 1 - std::size_t(i)];
        // The lines start at y_, which the summaries have already moved down.
        const int rowY = y_ + i * L_;
        int x = left;
        Text(x, rowY, season(g));
        x += seasonWidth;
        TextRight(x + matchdayWidth, rowY, matchday(g));
        x += matchdayWidth;
        goals(g.homeGoals, g.awayGoals, x + goalsWidth, rowY,
              QStringLiteral("%1 ").arg(g.homeGoals));
        x += goalsWidth;
        goals(g.awayGoals, g.homeGoals, x + goalsWidth, rowY, QString::number(g.awayGoals));
        x += goalsWidth;
        right = std::max(right, x);
    }
    y_ += (n + 1) * L_;
    w_.ExtendContent(right, y_);
    return right;
}

// The title, then the results and goals lines indented two blanks, then a blank line: four lines
// in all; right widens to the longest.
void TFormSheetPage::DrawMeetingsSummary(const std::vector<TStatFormGame>& meetings, int count,
                                         int& right) {
    const TLanguage& language = w_.Language();
    const int left = x_;
    Bold(true);
    const QString title = MeetingsTitle(language, count);
    Text(left, y_, title);
    right = std::max(right, left + Width(title));
    Bold(false);
    y_ += L_;
    for (const QString& line :
         {MeetingsResults(language, meetings, count), MeetingsGoals(language, meetings, count)}) {
        Text(left + 2 * B_, y_, line);
        right = std::max(right, left + 2 * B_ + Width(line));
        y_ += L_;
    }
    y_ += L_;
}

void TFormSheetPage::DrawComparison(int k) {
    if (!w_.Sheet().IsPair() || k % 2 != 0)
        return;
    // Two blanks of gap when the meetings take the left of the band.
    if (x_ != w_.Margin())
        x_ += 2 * B_;
    const int left = x_;
    const int top = y_;
    // The overall table first, then the home or away table four lines below.
    const int first = DrawComparisonTable(Entry(k - 1).overallRows, Entry(k).overallRows, k, false);
    x_ = left;
    y_ = top + 4 * L_;
    const int second = DrawComparisonTable(Entry(k - 1).venueRows, Entry(k).venueRows, k, true);
    // The cursor ends at the wider of the two tables.
    x_ = std::max(first, second);
    w_.ExtendContent(x_, y_);
}

// Three lines: the headers at y_, the home team at y_ + L_, the away team at y_ + 2 L_. A team
// missing from its rows gets empty cells. Returns the right edge.
int TFormSheetPage::DrawComparisonTable(const std::vector<TStatFormRankRow>& homeRows,
                                        const std::vector<TStatFormRankRow>& awayRows, int k,
                                        bool venue) {
    const int homeTeam = Entry(k - 1).team;
    const int awayTeam = Entry(k).team;
    const TStatFormRankRow* home = TStatFormSheet::FindRankRow(homeTeam, homeRows);
    const TStatFormRankRow* away = TStatFormSheet::FindRankRow(awayTeam, awayRows);
    const TLanguage& language = w_.Language();
    Bold(true);
    const QString names[] = {w_.TeamName(homeTeam), w_.TeamName(awayTeam)};
    Text(x_, y_ + L_, names[0]);
    Text(x_, y_ + 2 * L_, names[1]);
    int x = x_ + std::max(Width(names[0]), Width(names[1]));
    // In the language's column order, leaving out codes with no comparison header.
    for (int code : TableColumns(language)) {
        const int header = ComparisonHeader(code);
        if (header == 0)
            continue;
        x += 2 * B_;
        const QString cells[] = {language.GetString(header),
                                 home ? ComparisonCell(code, *home, false) : QString(),
                                 away ? ComparisonCell(code, *away, venue) : QString()};
        Bold(true);
        int width = Width(cells[0]);
        Bold(false);
        width = std::max({width, Width(cells[1]), Width(cells[2])});
        for (int line = 0; line < 3; ++line) {
            Bold(line == 0);
            TextRight(x + width, y_ + line * L_, cells[line]);
        }
        x += width;
    }
    Bold(false);
    // Three lines plus a blank one.
    y_ += 4 * L_;
    return x;
}

// Only the even entry of a pair, in the two-team or day-forecast mode, and only when the home
// entry has a forecast; with draw false it only tests and draws nothing.
bool TFormSheetPage::DrawForecast(int k, bool draw) {
    const int mode = w_.Sheet().GetMode();
    if (k % 2 != 0 || (mode != TStatFormSheet::TwoTeams && mode != TStatFormSheet::DayForecast) ||
        !Entry(k - 1).forecast)
        return false;
    if (!draw)
        return true;
    const TStatFormTeam& home = Entry(k - 1);
    const TLanguage& language = w_.Language();
    x_ += 4 * B_;
    QString labels[3];
    int labelWidth = 0;
    Bold(true);
    for (int n = 0; n < 3; ++n) {
        labels[n] = language.GetString(WinText + n);
        labelWidth = std::max(labelWidth, Width(labels[n]));
    }
    Bold(false);
    const double values[] = {home.homeWin, home.draw, home.AwayWin()};
    // The largest value gets the full bar, 100 times the print scale.
    const double largest = std::max({values[0], values[1], values[2]});
    int right = x_;
    for (int n = 0; n < 3; ++n)
        DrawForecastBar(ResultColour(n + 1), labels[n], labelWidth, values[n], largest, right);
    w_.ExtendContent(right, y_);
    return true;
}

void TFormSheetPage::DrawForecastBar(const QColor& colour, const QString& label, int labelWidth,
                                     double value, double largest, int& right) {
    const double scale = w_.PrintScale();
    // A negative value shows as 0.
    value = std::max(value, 0.0);
    // Labels are bold only in the two-team mode.
    Bold(w_.Sheet().GetMode() == TStatFormSheet::TwoTeams);
    Text(x_, y_, label);
    Bold(false);
    const int left = x_ + labelWidth + 2 * B_;
    // Values 50, 30 and 20 at scale 1 give bars 100, 60 and 40 wide; a largest of 0 gives no bar.
    const int width = largest > 0 ? int(std::trunc(value * 100 / largest * scale)) : 0;
    if (drawing_ && width > 0) {
        const QRect bar(left, y_, width, L_);
        TFenetreMDI::DrawGradient(canvas_, Qt::white, colour, bar, gradientBands, true);
        // A shadow under the bar and down its right edge, shifted down by the truncated print
        // scale.
        const int shadow = int(std::trunc(scale));
        canvas_.SetPen(Qt::black);
        canvas_.MoveTo(left + 1, bar.bottom());
        canvas_.LineTo(left + width, bar.bottom());
        canvas_.MoveTo(left + width, y_ + shadow);
        canvas_.LineTo(left + width, y_ + L_ + shadow);
    }
    const QString text = w_.Language().FormatReal(5, 2, value) + QLatin1Char('%');
    const int textLeft = left + width + 2 * B_;
    Text(textLeft, y_, text);
    right = std::max(right, textLeft + Width(text));
    // Bars are a line and a half apart, truncated: a line height of 15 gives 22.
    y_ += int(std::trunc(L_ * 1.5));
}

// Returns the right end of the name; the blazon, when there is one, comes first and moves the name
// right even when nothing is drawn.
int TFormSheetPage::DrawTeamName(int team, int x) {
    const double scale = w_.PrintScale();
    const int side = std::max(1, L_ - int(std::trunc(2 * scale)));
    if (w_.HasBlazons(false)) {
        QImage bitmap;
        if (w_.TeamBlazonBitmap(team, Qt::white, bitmap, side, side)) {
            if (drawing_)
                w_.DrawGraphic(canvas_, x, y_ + (L_ - side) / 2, bitmap);
            x += side + B_;
        }
    }
    const QString name = w_.TeamName(team);
    Text(x, y_, name);
    return x + Width(name);
}

// "home - away" in bold; every title after the first gets a blank line above.
void TFormSheetPage::DrawGameTitle(int k, bool notFirst) {
    if (notFirst)
        y_ += L_;
    Bold(true);
    int x = DrawTeamName(Entry(k - 1).team, x_);
    const QString dash = QStringLiteral(" - ");
    Text(x, y_, dash);
    x = DrawTeamName(Entry(k).team, x + Width(dash));
    Bold(false);
    w_.ExtendContent(x, y_ + L_);
    // Two lines down, and back to the margin, where the bars start.
    y_ += 2 * L_;
    x_ = w_.Margin();
}
