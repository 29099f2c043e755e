/*
 * Keeps the process-wide settings object and completes bare file names with the data folder.
 */
#include "DataSettings.h"

namespace data {

DataSettings& DataSettings::current() {
    static DataSettings settings;
    return settings;
}

QString DataSettings::inDataFolder(const QString& fileName) const {
    if (hasFolderPart(fileName) || dataFolder_.isEmpty())
        return fileName;
    // A folder of "d" or "d/" both give "d/x.chp" for "x.chp".
    return dataFolder_.endsWith('/') ? dataFolder_ + fileName : dataFolder_ + '/' + fileName;
}

bool hasFolderPart(const QString& fileName) {
    return fileName.contains('/');
}

} // namespace data
