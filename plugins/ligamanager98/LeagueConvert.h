#pragma once

#include "Converter.h"

#include <QDateTime>
#include <string>

namespace plugin {
struct TPluginDescription;
}

namespace ligamanager98 {

// LigaManager '98 Free league files (".l98"), INI files read and written by
// the rules of Windows profiles: the import makes or updates one league per
// file, the export writes the open league as a new file.
class TLeagueConvert : public plugin::TConverter {
public:
    TLeagueConvert(const StartTexts& texts, const TLangMgr& langMgr,
                   const plugin::TPluginDescription& description);

    // The chosen file, or every ".l98" file of the source folder.
    void ImportFolder(const std::string& sourceFolder, const std::string& dataFolder,
                      const std::string& fileName) override;
    // One file, ended by its own message box; true when the league was made
    // or updated.
    bool ImportFile(const QString& foreignFileName, const QDateTime& foreignFileTime,
                    const std::string& dataFolder);
    void ExportFile(const std::string& targetFolder, const std::string& dataFolder,
                    const std::string& leagueFileName) override;

    // Gives the exported file the league file's modification time, so that
    // importing it again leaves the league alone; true when set.
    static bool CopyFileTime(const QString& leagueFileName, const QString& exportFileName);

private:
    bool Import(const QString& foreignFileName, const QDateTime& foreignFileTime,
                const std::string& dataFolder);
    bool Export(const std::string& targetFolder, const std::string& leagueFileName);

    const plugin::TPluginDescription& description_;
};

} // namespace ligamanager98
