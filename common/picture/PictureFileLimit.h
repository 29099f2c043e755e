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

// Why a file chosen as a picture is refused, from its status alone.
enum class PictureFileRefusal {
    None,
    NotRegular, // missing, or not a regular file
    TooLarge,   // larger than pictureFileLimit
};
PictureFileRefusal pictureFileRefusal(const QString& path);

// The refusal's message, from the text of its kind: "%s" stands for the file,
// "%d" for the limit in megabytes.
QString pictureFileRefusalMessage(PictureFileRefusal refusal, const QString& path,
                                  QString notRegularText, QString tooLargeText);

} // namespace picture
