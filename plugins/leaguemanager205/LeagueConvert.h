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

    void ExportFile(const std::string& targetFolder, const std::string& dataFolder,
                    const std::string& leagueFileName) override;

private:
    bool Import(const QString& foreignFileName, const QDateTime& foreignFileTime,
                const std::string& dataFolder) override;
    bool Export(const std::string& targetFolder, const std::string& leagueFileName);
};

} // namespace leaguemanager205
