#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <string_view>
#include <vector>

namespace platform {

// The files of a folder that hold leagues (league files, or archives of
// them), by name, as every reader of a folder's leagues lists them.
struct FolderLeagueFiles {
    // Ordinary files (or links to one) whose names end in the suffix in any
    // letter case, hidden ones too, sorted by name with letter case ignored.
    // A league being built under a temporary's name is not one yet.
    QStringList names;
    // Names that are no UTF-8, as the disk holds them, sorted: decoded, they
    // would name another file, or none, so they are left out of `names` and
    // the program names them to the user (shownFileName).
    std::vector<QByteArray> notUtf8;
    // Links so named to what is no ordinary file (a device, a FIFO, a
    // folder): left out unopened, for a reader to name.
    QStringList linksToOthers;
};

FolderLeagueFiles leagueFileNames(const QString& folder, std::string_view suffix);

} // namespace platform
