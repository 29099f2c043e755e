#include "SeasonUnderWay.h"

#include "TestPaths.h"

#include <QFile>

namespace plugintest {

bool WriteSeasonUnderWay(plugin::TDataInterface& data, const QString& file) {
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
                data.SetCalendarMatch(league, day, game, 0, 0);
                data.SetMatchDay(league, day, game, 0, 0, 0);
            }
        }
    const bool saved = data.SaveFile(league);
    data.FreeFile(league);
    return saved;
}

} // namespace plugintest
