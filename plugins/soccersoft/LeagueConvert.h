#pragma once

#include "Converter.h"

#include <QString>
#include <string>

namespace soccersoft {

// $occer$oft seasons: three files of one base name, a league record
// (".chp"), a calendar record (".dat") and a statistics record (".sta").
// The import makes a new league of the three; the export writes them from
// a league, never over a league file of ours.
class TLeagueConvert : public plugin::TConverter {
public:
    using TConverter::TConverter;

    // "<country> <first year>-<second year> (<league>).<extension>", the
    // country cut to 15 characters and the league to 5.
    static QString ExportFileName(const std::string& country, const std::string& league,
                                  int firstYear, int secondYear, const char* extension);

private:
    bool Import(const QString& foreignFileName, const QDateTime& foreignFileTime,
                const std::string& dataFolder) override;
    TExportOutcome Export(const std::string& targetFolder, const std::string& leagueFileName,
                          plugin::LeagueHandle league) override;
};

} // namespace soccersoft
