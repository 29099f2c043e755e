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

    void ExportFile(const std::string& targetFolder, const std::string& dataFolder,
                    const std::string& leagueFileName) override;

    // "Ch", the letters of the country and league codes and of the first
    // year's last two digits, ".ftk": Chafjm.ftk for codes 0, 0 and 2003.
    static QString ExportFileName(int countryCode, int leagueCode, int firstYear);

private:
    bool Import(const QString& foreignFileName, const QDateTime& foreignFileTime,
                const std::string& dataFolder) override;
    bool Export(const std::string& targetFolder, const std::string& leagueFileName);
};

} // namespace footistik
