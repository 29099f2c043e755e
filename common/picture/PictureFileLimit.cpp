#include "PictureFileLimit.h"

#include <QFileInfo>

namespace picture {

bool pictureFileWithinLimit(const QString& path) {
    return QFileInfo(path).size() <= pictureFileLimit;
}

} // namespace picture
