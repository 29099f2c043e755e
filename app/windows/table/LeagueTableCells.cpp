/*
 * Formats standings values as text cells, using leading zeros for fixed widths and keeping signs
 * apart from the numbers.
 */
#include "LeagueTableCells.h"

#include <cstdlib>

namespace leaguetablecells {

QString Padded(int value, int largest) {
    QString text = QString::number(value);
    // Each threshold adds one zero: value 7 gives 007 when largest is 150, and 0007 when largest
    // is 1500.
    if (value < 10)
        text.prepend(QLatin1Char('0'));
    if (largest >= 100 && value < 100)
        text.prepend(QLatin1Char('0'));
    if (largest >= 1000 && value < 1000)
        text.prepend(QLatin1Char('0'));
    return text;
}

QString DifferenceSign(const TStandingsRow& row) {
    if (row.goalsFor > row.goalsAgainst)
        return QStringLiteral("+");
    // An even goal difference has no sign.
    return row.goalsFor < row.goalsAgainst ? QStringLiteral("-") : QString();
}

QString DifferenceValue(const TStandingsRow& row, int largestDifference) {
    return Padded(std::abs(row.goalsFor - row.goalsAgainst), largestDifference);
}

QString PointsSign(int points) {
    if (points < 0)
        return QStringLiteral("-");
    // Zero points get a space, so the sign column keeps its width.
    return points > 0 ? QStringLiteral("+") : QStringLiteral(" ");
}

QString PointsValue(int points) {
    const QString value = QString::number(std::abs(points));
    return points < 10 ? QLatin1Char('0') + value : value;
}

QString Rank(int listing, bool shared) {
    // A shared rank shows dashes in place of the number.
    return shared ? QStringLiteral("--") : Padded(listing) + QLatin1Char('.');
}

QString GoalsRank(int listing, bool shared) {
    return shared ? QStringLiteral("--") : Padded(listing);
}

} // namespace leaguetablecells
