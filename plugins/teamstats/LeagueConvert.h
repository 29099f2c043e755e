#pragma once

#include "Converter.h"

#include <QString>
#include <string>

namespace teamstats {

// The TeamStats results file: the played games of the league, one date line
// before each game on another day than the one written last, then
// "home  -  away  h  -  a".
class TLeagueConvert : public plugin::TConverter {
public:
    using TConverter::TConverter;

    // Hyphens become blanks; a blank after a blank or a hyphen is dropped.
    static QString CleanTeamName(const QString& name);
    // Three-letter codes of country and league and the first year's last two
    // digits: France, Ligue 1, 2003 give fralig03.txt.
    static QString MakeFileName(const QString& country, const QString& league, int firstYear);

private:
    TExportOutcome Export(const std::string& targetFolder, const std::string& leagueFileName,
                          plugin::LeagueHandle league) override;
};

} // namespace teamstats
