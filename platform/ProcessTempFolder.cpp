#include "ProcessTempFolder.h"

#include "TickCount.h"

#include <QTemporaryDir>

namespace platform {

QString processTempFolder() {
    static const QTemporaryDir folder;
    return folder.path();
}

QString processTempFileName(const QString& extension) {
    return QStringLiteral("%1/%2.%3").arg(processTempFolder()).arg(tickCount()).arg(extension);
}

} // namespace platform
