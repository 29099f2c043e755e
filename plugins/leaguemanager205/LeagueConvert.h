#pragma once

#include "Converter.h"

#include <QDateTime>
#include <string>

namespace leaguemanager205 {

// League Manager 2.05 leagues: one league file (".lge") and one team file
// (".tea") per team, 8-bit text lines. The import makes or updates one
// league per league file, the export writes the open league anew.
class TLeagueConvert : public plugin::TConverter {
public:
    using TConverter::TConverter;

private:
    bool Import(const QString& foreignFileName, const QDateTime& foreignFileTime,
                const std::string& dataFolder) override;
    TExportOutcome Export(const std::string& targetFolder, const std::string& leagueFileName,
                          plugin::LeagueHandle league) override;
};

} // namespace leaguemanager205
