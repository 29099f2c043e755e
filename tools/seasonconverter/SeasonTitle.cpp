/*
 * Parses the "= Name YYYY/YY" title line and maps three-letter month names to numbers for the date
 * lines.
 */
#include "SeasonTitle.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

const QRegularExpression
    titleLine(QStringLiteral(R"(^=\s*(?:[^|]*\|\s*)?(.*\S)\s+(\d{4})/(\d{2})\s*$)"));

} // namespace

bool ReadSeasonTitle(const QString& line, TSeason& season) {
    const auto title = titleLine.match(line);
    if (!title.hasMatch())
        return false;
    season.competition = title.captured(1);
    season.firstYear = title.captured(2).toInt();
    // The second year takes the first year's century. 2015/16 gives 2000 + 16 = 2016; 1999/00
    // gives 1900, which is below 1999, so 100 is added to make 2000.
    season.secondYear = season.firstYear / 100 * 100 + title.captured(3).toInt();
    if (season.secondYear < season.firstYear)
        season.secondYear += 100;
    return true;
}

int MonthNumber(const QString& name) {
    static const QStringList months{
        QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"), QStringLiteral("Apr"),
        QStringLiteral("May"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Aug"),
        QStringLiteral("Sep"), QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")};
    return int(months.indexOf(name)) + 1;
}
