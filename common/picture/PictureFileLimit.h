#pragma once

#include "PictureLimits.h"

#include <QString>

namespace picture {

// The largest picture file read as a blazon or a flag: a GIF whose images
// fill the picture budget at 12-bit codes (a byte and a half a pixel), with
// a mebibyte for its colour tables and extensions. A larger file is refused
// before a byte of it is read.
inline constexpr qint64 pictureFileLimit = pictureBudget * 3 / 2 + 1024 * 1024;
// The limit as the refusals name it, in megabytes (of 1024 × 1024 bytes).
inline constexpr int pictureFileLimitMegabytes = int(pictureFileLimit / (1024 * 1024));

// False for a file larger than pictureFileLimit; its size is all that is read.
bool pictureFileWithinLimit(const QString& path);

} // namespace picture
