#pragma once

#include "Converter.h"

#include <QByteArray>
#include <string>

namespace soccerstats {

// A SoccerStats team file: the players of one team and, for every played
// matchday, its match with line-up, substitutions, goals and cards.
class TLeagueConvert : public plugin::TConverter {
public:
    using TConverter::TConverter;

    // The file of team `team` (1-based) of an open league.
    static QByteArray TeamFile(plugin::TDataInterface& data, plugin::LeagueHandle league, int team);

private:
    TExportOutcome Export(const std::string& targetFolder, const std::string& leagueFileName,
                          plugin::LeagueHandle league) override;
};

} // namespace soccerstats
