#include "LeagueFileNames.h"

#include "BuildingName.h"
#include "FileName.h"
#include "FolderFileNames.h"

#include <QFile>

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {

QStringList leagueFileNames(const QString& folder, std::string_view suffix) {
    std::vector<std::pair<QString, QString>> byName;
    for (const QByteArray& bytes : fileNamesEndingIn(folder, suffix)) {
        if (!isUtf8(bytes.toStdString()) || isBuildingName(folder, bytes))
            continue;
        QString name = QFile::decodeName(bytes);
        byName.emplace_back(name.toLower(), std::move(name));
    }
    std::sort(byName.begin(), byName.end());
    QStringList names;
    for (auto& [key, name] : byName)
        names.append(std::move(name));
    return names;
}

} // namespace platform
