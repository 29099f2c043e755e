#pragma once

#include <QString>

namespace platform {

// The documents folder the program takes: the desktop's, the folder
// XDG_DOCUMENTS_DIR names in user-dirs.dirs of the user's configuration
// folder (configFolder()), else "Documents" in the home, as Qt reads it. In
// place of a desktop's documents folder whose name is no UTF-8, which Qt
// reads with U+FFFD in place of each stray byte and which cannot be opened
// here, "Documents" in the home; empty when the home's name is no UTF-8
// either.
QString documentsFolder();

// The desktop's documents folder when its name is no UTF-8, as a message
// shows it (shownFileName); empty for any other.
QString unopenableDocumentsFolder();

} // namespace platform
