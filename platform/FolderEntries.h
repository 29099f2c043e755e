#pragma once

#include <QByteArray>

#include <vector>

namespace platform {

// The names of an open folder's entries as the system gives them, bytes that
// need not decode; "." and ".." are left out.
std::vector<QByteArray> entryNames(int folder);

// Whether `name` in the open folder still leads, not through a link, to the
// open file `fd`: another may have removed or replaced it meanwhile.
bool namesOpenFile(int folder, const QByteArray& name, int fd);

// Removes everything the open folder holds, never following a link: a link
// goes, not what it leads to.
void removeContents(int folder);

} // namespace platform
