#pragma once

#include <QString>

namespace platform {

// The folder that holds the program and every library it loads. By default it is
// the folder of the module this code is linked into (the executable or a
// library of the program folder); a test host sets it explicitly.
QString programFolder();
void setProgramFolder(const QString& folder);

// True when the folder is the program folder, whatever links or final "/"
// lead to it.
bool isProgramFolder(const QString& folder);

// A file the user may keep a copy of in a folder of his own: that copy when
// it exists, else the file of the same name shipped in the program folder.
QString userOrShippedFile(const QString& path);

} // namespace platform
