/*
 * Splits the folder's entries that end in the suffix into three lists. UTF-8 names that are not
 * building names go to names, sorted on their lower-case form. Entries or links that are no UTF-8
 * go to notUtf8 as raw bytes. UTF-8 links reported through fileNamesEndingIn's out-parameter go to
 * linksToOthers.
 */
#include "LeagueFileNames.h"

#include "BuildingName.h"
#include "FileName.h"
#include "FolderFileNames.h"

#include <QFile>

#include <algorithm>
#include <utility>

namespace platform {

FolderLeagueFiles leagueFileNames(const QString& folder, std::string_view suffix) {
    FolderLeagueFiles files;
    std::vector<QByteArray> links;
    std::vector<std::pair<QString, QString>> byName;
    for (const QByteArray& bytes : fileNamesEndingIn(folder, suffix, &links)) {
        if (!isUtf8(bytes.toStdString()))
            files.notUtf8.push_back(bytes);
        else if (!isBuildingName(folder, bytes)) {
            QString name = QFile::decodeName(bytes);
            byName.emplace_back(name.toLower(), std::move(name));
        }
    }
    for (const QByteArray& bytes : links) {
        if (isUtf8(bytes.toStdString()))
            files.linksToOthers.append(QFile::decodeName(bytes));
        else
            files.notUtf8.push_back(bytes);
    }
    // Pairs sort on the lower-cased key first, so "b.lg" and "A.lg" come out as A.lg then b.lg;
    // equal keys fall back to the name itself.
    std::sort(byName.begin(), byName.end());
    for (auto& [key, name] : byName)
        files.names.append(std::move(name));
    std::sort(files.notUtf8.begin(), files.notUtf8.end());
    files.linksToOthers.sort();
    return files;
}

} // namespace platform
