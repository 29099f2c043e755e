#pragma once

#include "Converter.h"

#include <QByteArray>
#include <QString>
#include <string>

namespace goleador {

// Goleador v5.0 league files (".dat"): the number of teams, the points per
// result, 15-character team names and one 34-character line per game.
class TLeagueConvert : public plugin::TConverter {
public:
    using TConverter::TConverter;

    // Matchdays of a double round robin: 2 x (teams - 1), and 2 x teams when
    // the number is odd, one team resting on each matchday.
    static int MatchdayCount(int teams);

private:
    bool Import(const QString& foreignFileName, const QDateTime& foreignFileTime,
                const std::string& dataFolder) override;
    TExportOutcome Export(const std::string& targetFolder, const std::string& leagueFileName,
                          plugin::LeagueHandle league) override;
};

} // namespace goleador
