#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Writes a file the user keeps: the bytes go to a temporary file in the same
// folder, which then replaces the old file, and the folder is synced so that
// the new file outlives a power cut. A file whose owner write bit is off is
// read-only and is not replaced. A failure leaves the old file whole and
// answers false with the reason in error. Where the file system allows it the
// temporary has no name until it is complete, so a crash leaves nothing behind;
// elsewhere it has a short name, and a save removes the temporaries that
// crashes left in its folder.
bool saveFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// The same save through a named temporary only, the way it goes where the file
// system has no unnamed files.
bool saveFileThroughNamedTemporary(const QString& path, const QByteArray& bytes,
                                   QString* error = nullptr);

} // namespace platform
