#pragma once

#include "Converter.h"

#include <QDateTime>
#include <string>

namespace ligamanager98 {

struct TCalendarFault;

// LigaManager '98 Free league files (".l98"), INI files read and written by
// the rules of Windows profiles: the import makes or updates one league per
// file, the export writes the open league as a new file.
class TLeagueConvert : public plugin::TConverter {
public:
    using TConverter::TConverter;

private:
    bool Import(const QString& foreignFileName, const QDateTime& foreignFileTime,
                const std::string& dataFolder) override;
    TExportOutcome Export(const std::string& targetFolder, const std::string& leagueFileName,
                          plugin::LeagueHandle league) override;
    QString CalendarFaultText(const QString& foreignFileName, const TCalendarFault& fault) const;
};

} // namespace ligamanager98
