#pragma once

#include "PictureLimits.h"

#include <optional>
#include <QImage>
#include <QString>

namespace picture {

// A picture file in any format Qt reads, refused when its stated size passes
// `limit` (checked before decoding), when it is not a regular file and, for
// BMP, as loadBmpFile refuses.
std::optional<QImage> loadPictureFile(const QString& path, const PictureLimit& limit);

} // namespace picture
