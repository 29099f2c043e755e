#pragma once

#include <QString>

namespace platform {

// The private temporary folder of this process (of this module, when the
// code is linked into a library), created on first use and removed at exit;
// marked as this process's, so that a later start removes it when the
// process was killed (MarkedTempFolder).
// Temporary files never get a fixed or guessable name in a shared folder.
QString processTempFolder();
// A file name in that folder made of the tick count and the extension
// ("bmp"); no file is created.
QString processTempFileName(const QString& extension);

} // namespace platform
