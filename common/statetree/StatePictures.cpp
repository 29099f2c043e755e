/*
 * Cuts the named library's state strip into count square pictures of size pixels each.
 */
#include "StatePictures.h"

#include "ResourcePicture.h"

namespace statepicture {

std::vector<QImage> Pictures(const char* library) {
    return loadTransparentStrip(QString::fromLocal8Bit(library), "IMGSTATE", count, size);
}

} // namespace statepicture
