#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>
#include <vector>

namespace platform {

// The ordinary files of a folder (or links to one) whose name ends in
// `suffix` in any letter case, hidden ones (named with a leading dot) too, by
// their names as the system gives them: bytes that need not decode. Listed
// with plain system calls, as a folder may hold thousands; unsorted; none
// when the folder cannot be read. `linksToOthers`, when given, receives the
// names so ending of links to what is there but is no ordinary file (a
// device, a FIFO, a folder), which a reader names rather than opens.
std::vector<QByteArray> fileNamesEndingIn(const QString& folder, std::string_view suffix,
                                          std::vector<QByteArray>* linksToOthers = nullptr);

} // namespace platform
