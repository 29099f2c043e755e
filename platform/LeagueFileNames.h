#pragma once

#include <QString>
#include <QStringList>

#include <string_view>

namespace platform {

// The league files of a folder, by name: ordinary files (or links to one)
// whose names end in `suffix` in any letter case, hidden ones too, sorted by
// name with letter case ignored. A league being built under a temporary's
// name is not one yet. A name that is no UTF-8 is left out: decoded, it
// would name another file, or none (the program names such files to the
// user). One listing for every reader of a folder's leagues.
QStringList leagueFileNames(const QString& folder, std::string_view suffix);

} // namespace platform
