/*
 * Turns the computed table into columns of header and cell texts, which the page and the text
 * export both use. LeagueColumns follows the language's column order for the page and drops
 * unknown codes and the forfeit code. A short page 1 keeps only rank, team and points. Cells are
 * formatted through the leaguetablecells helpers. GoalsColumns gives the fixed four-column layout
 * of the attack and defence tables.
 */
#include "MDIClass.h"

#include "binding/Language.h"
#include "LeagueTableCells.h"

#include <algorithm>
#include <array>

namespace {

// The column codes as they appear in the language's order; headerTexts is indexed by the same
// code.
constexpr int rankChangeCode = 1, rankCode = 2, teamCode = 3, playedCode = 4, wonCode = 5,
              drawnCode = 6, lostCode = 7, forfeitCode = 8, goalsForCode = 9, goalsAgainstCode = 10,
              differenceCode = 11, pointsCode = 12;
// Header texts by column code; the page leaves codes 1 to 3 without a header.
constexpr int headerTexts[] = {0,     16300, 16354, 16352, 16302, 16303, 16304,
                               16305, 16306, 16307, 16308, 16309, 16301};
// Indexed by the table's mark for a position.
constexpr int markTexts[] = {16200, 16201, 16202};
constexpr int goalsHeaderText = 16353;
// Room for the column codes the language writes; only the first count of them are read.
constexpr std::size_t orderRoom = 256;

} // namespace

std::vector<TMDIClass::Column> TMDIClass::LeagueColumns(int page, bool forText) const {
    std::array<std::uint8_t, orderRoom> order{};
    std::int32_t count = 0;
    if (page == 1)
        Language().GetLeagueTableOrder(count, order.data());
    else
        Language().GetExtendedLeagueTableOrder(count, order.data());
    // Every column holds one cell per listed position, in the same order, so the text export can
    // read row i across all columns.
    const std::vector<int> positions = table_.ListedPositions();
    // Goals for and against are padded to the largest of their column.
    int largestFor = 0;
    int largestAgainst = 0;
    int largestDifference = 0;
    // Withdrawn teams shown as such do not count towards the largest values used for padding.
    for (int position : positions) {
        if (table_.IsTeamShownWithdrawn(position))
            continue;
        const TStandingsRow& row = table_.RowAt(page, position);
        largestFor = std::max(largestFor, row.goalsFor);
        largestAgainst = std::max(largestAgainst, row.goalsAgainst);
        // Measured by absolute value, so a difference of -120 pads the column the same way +120
        // would.
        largestDifference = std::max(largestDifference, std::abs(row.goalsFor - row.goalsAgainst));
    }
    const bool signedPoints = table_.HasNegativePoints();
    std::vector<Column> columns;
    for (int i = 0; i < count; ++i) {
        const int code = order[std::size_t(i)];
        if (code < rankChangeCode || code > pointsCode || code == forfeitCode)
            continue;
        // The short table keeps only rank, team and points, and only on page 1; the home and away
        // pages stay complete.
        if (page == 1 && ShowsShortTable() && code != rankCode && code != teamCode &&
            code != pointsCode)
            continue;
        // The page drops the rank-change column when there are no marks. The text export keeps it,
        // with empty cells under its header.
        if (!forText && code == rankChangeCode && !table_.HasMarks())
            continue;
        Column column;
        column.code = code;
        // The text export gives every column a header, while the page leaves rank change, rank and
        // team without one.
        if (forText || code > teamCode)
            column.header = Language().GetString(headerTexts[code]);
        // The listing number counts rows in listed order and is separate from the team's position.
        int listing = 0;
        for (int position : positions) {
            ++listing;
            const TStandingsRow& row = table_.RowAt(page, position);
            Cell cell;
            switch (code) {
            case rankChangeCode:
                if (forText && table_.HasMarks())
                    cell.text = Language().GetString(markTexts[table_.MarkAt(position)]);
                break;
            case rankCode:
                cell.text =
                    leaguetablecells::Rank(listing, table_.SharesRankWithPrevious(position));
                // A shared rank gets a trailing "." in text, so "--" becomes "--.", as wide as
                // "07.".
                if (forText && table_.SharesRankWithPrevious(position))
                    cell.text += QLatin1Char('.');
                break;
            case teamCode:
                cell.text = TeamName(table_.TeamAt(position));
                break;
            case playedCode:
                cell.text = leaguetablecells::Padded(row.played);
                break;
            case wonCode:
                cell.text = leaguetablecells::Padded(row.won);
                break;
            case drawnCode:
                cell.text = leaguetablecells::Padded(row.drawn);
                break;
            case lostCode:
                cell.text = leaguetablecells::Padded(row.Lost());
                break;
            case goalsForCode:
                cell.text = leaguetablecells::Padded(row.goalsFor, largestFor);
                break;
            case goalsAgainstCode:
                cell.text = leaguetablecells::Padded(row.goalsAgainst, largestAgainst);
                break;
            case differenceCode:
                cell.sign = leaguetablecells::DifferenceSign(row);
                // In text an empty sign becomes a space, so unsigned differences line up with
                // signed ones.
                if (forText && cell.sign.isEmpty())
                    cell.sign = QStringLiteral(" ");
                cell.text = leaguetablecells::DifferenceValue(row, largestDifference);
                break;
            case pointsCode:
                // The points sign sub-column is filled only when some team has negative points.
                if (signedPoints)
                    cell.sign = leaguetablecells::PointsSign(row.points);
                cell.text = leaguetablecells::PointsValue(row.points);
                break;
            default:
                break;
            }
            column.cells.push_back(cell);
        }
        columns.push_back(std::move(column));
    }
    return columns;
}

// Values are indexed by team number minus 1. The value of the first listed team decides the
// padding.
std::vector<TMDIClass::Column> TMDIClass::GoalsColumns(bool forText) const {
    const std::vector<int> positions = table_.GoalsPositions();
    const TTeamValues& values = table_.GoalsValues();
    const auto valueAt = [&](int position) {
        return values[std::size_t(table_.TeamAt(position) - 1)];
    };
    const int first = positions.empty() ? 0 : valueAt(positions.front());
    std::vector<Column> columns;
    for (int code : {rankChangeCode, rankCode, teamCode, goalsForCode}) {
        // The rank-change column exists only in text, and its cells stay empty when the table has
        // no marks.
        if (code == rankChangeCode && !forText)
            continue;
        Column column;
        column.code = code;
        column.header =
            Language().GetString(code == goalsForCode ? goalsHeaderText : headerTexts[code]);
        int listing = 0;
        for (int position : positions) {
            ++listing;
            Cell cell;
            const int value = valueAt(position);
            if (code == rankChangeCode && table_.HasMarks())
                cell.text = Language().GetString(markTexts[table_.MarkAt(position)]);
            else if (code == rankCode)
                cell.text =
                    leaguetablecells::GoalsRank(listing, table_.SharesRankWithPrevious(position));
            else if (code == teamCode)
                cell.text = TeamName(table_.TeamAt(position));
            else if (code == goalsForCode)
                cell.text = value < 0
                                ? QStringLiteral("-")
                                : leaguetablecells::Padded(value, forText && first > 99 ? 100 : 0);
            column.cells.push_back(cell);
        }
        columns.push_back(std::move(column));
    }
    return columns;
}
