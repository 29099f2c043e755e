#pragma once

#include "Converter.h"

#include <QDateTime>
#include <string>

namespace ligamanager98 {

// LigaManager '98 Free league files (".l98"), INI files read and written by
// the rules of Windows profiles: the import makes or updates one league per
// file, the export writes the open league as a new file.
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

} // namespace ligamanager98
