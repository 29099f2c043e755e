#include "ProcessTempFolder.h"

#include <QTemporaryDir>

namespace platform {

QString processTempFolder() {
    static const QTemporaryDir folder;
    return folder.path();
}

} // namespace platform
