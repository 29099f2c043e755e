/*
 * Gives this module one lazily made marked temporary folder and tick-count file names in it.
 */
#include "ProcessTempFolder.h"

#include "MarkedTempFolder.h"
#include "TickCount.h"

namespace platform {

QString processTempFolder() {
    static const MarkedTempFolder folder;
    return folder.path();
}

// Two calls within the same tick and extension give the same name.
QString processTempFileName(const QString& extension) {
    return QStringLiteral("%1/%2.%3")
        .arg(processTempFolder(), QString::number(tickCount()), extension);
}

} // namespace platform
