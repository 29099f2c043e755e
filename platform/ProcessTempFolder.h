#pragma once

#include <QString>

namespace platform {

// The private temporary folder of this process (of this module, when the
// code is linked into a library), created on first use and removed at exit.
// Temporary files never get a fixed or guessable name in a shared folder.
QString processTempFolder();

} // namespace platform
