#pragma once

#include "Converter.h"

#include <QString>
#include <string>

namespace footistik {

// Footistik v2.0 league files (".ftk"): a binary header with country and
// league codes ("footistik.ini" of the program folder names them), the team
// names and, per matchday, every team's game seen from its side.
class TLeagueConvert : public plugin::TConverter {
public:
    using TConverter::TConverter;

    // "Ch", the letters of the country and league codes and of the first
    // year's last two digits, ".ftk": Chafjm.ftk for codes 0, 0 and 2003.
    static QString ExportFileName(int countryCode, int leagueCode, int firstYear);

private:
    bool Import(const QString& foreignFileName, const QDateTime& foreignFileTime,
                const std::string& dataFolder) override;
    TExportOutcome Export(const std::string& targetFolder, const std::string& leagueFileName,
                          plugin::LeagueHandle league) override;
};

} // namespace footistik
