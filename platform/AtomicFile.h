#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Writes a file the user keeps: the bytes go to a temporary file in the same
// folder, which then replaces the old file. A file whose owner write bit is
// off is read-only and is not replaced. A failure leaves the old file whole
// and answers false with the reason in error.
bool saveFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

} // namespace platform
