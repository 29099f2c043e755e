/*
 * Holds a process-wide proc folder override in a function-local static.
 */
#include "ProcFolder.h"

namespace platform {
namespace {

QByteArray& chosenFolder() {
    // Built on first use, so other statics' initializers may call it safely.
    static QByteArray folder;
    return folder;
}

} // namespace

QByteArray procFolder() {
    return chosenFolder().isEmpty() ? QByteArrayLiteral("/proc") : chosenFolder();
}

void setProcFolder(const QByteArray& folder) {
    chosenFolder() = folder;
}

} // namespace platform
