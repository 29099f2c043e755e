/*
 * Builds a partly played copy of the sample season through the data interface, and reads a league
 * back as its sizes, last played matchday and one line a game slot.
 */
#include "SeasonUnderWay.h"

#include "TestPaths.h"

#include <QFile>

namespace plugintest {

bool WriteSeasonUnderWay(plugin::TDataInterface& data, const QString& file) {
    // The copy fails if `file` exists; its permissions are set to owner read and write so it can
    // be saved.
    if (!QFile::copy(testsupport::programDir() + QStringLiteral("/sample/es-2026-27.chp"), file) ||
        !QFile(file).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    plugin::LeagueHandle league = 0;
    data.SetDataFile(file.toStdString(), league);
    if (!league)
        return false;
    for (std::int16_t day = 1; day <= data.GetNumberDays(league); ++day)
        for (std::int16_t game = 1; game <= data.GetNumberGames(league); ++game) {
            if (day <= underWayLastPlayed)
                data.SetFixtures(league, day, game, std::int8_t(game % 4),
                                 std::int8_t((day + game) % 3));
            if (day > underWayLastPlanned) {
                // Teams 0 and 0 and a zero date leave the slot unplanned.
                data.SetCalendarMatch(league, day, game, 0, 0);
                data.SetMatchDay(league, day, game, 0, 0, 0);
            }
        }
    const bool saved = data.SaveFile(league);
    // The league is freed whether or not it saved; the result is the save's.
    data.FreeFile(league);
    return saved;
}

QStringList CalendarAndResults(plugin::TDataInterface& data, const QString& file) {
    plugin::LeagueHandle league = 0;
    data.SetDataFile(file.toStdString(), league);
    if (!league)
        return {QStringLiteral("no league ") + file};
    const int days = data.GetNumberDays(league);
    const int games = data.GetNumberGames(league);
    QStringList facts{QStringLiteral("days %1 games %2 last %3")
                          .arg(days)
                          .arg(games)
                          .arg(data.GetLastDay(league))};
    for (int day = 1; day <= days; ++day)
        for (int game = 1; game <= games; ++game) {
            std::uint8_t home = 0, away = 0;
            data.GetCalendarMatch(league, std::int16_t(day), std::int16_t(game), home, away);
            std::int8_t homeGoals = 0, awayGoals = 0;
            data.GetFixtures(league, std::int16_t(day), std::int16_t(game), homeGoals, awayGoals);
            // One line a slot: "day.game home-away homeGoals:awayGoals".
            facts << QStringLiteral("%1.%2 %3-%4 %5:%6")
                         .arg(day)
                         .arg(game)
                         .arg(home)
                         .arg(away)
                         .arg(homeGoals)
                         .arg(awayGoals);
        }
    data.FreeFile(league);
    return facts;
}

} // namespace plugintest
