#pragma once

#include <QSize>
#include <QtGlobal>

namespace picture {

// The largest picture a reader accepts: each side and the number of pixels.
// Readers check a picture's stated size against it before allocating.
struct PictureLimit {
    int width;
    int height;
    qint64 pixels;

    bool admits(qint64 w, qint64 h) const {
        return w > 0 && h > 0 && w <= width && h <= height && w * h <= pixels;
    }
    bool admits(QSize size) const { return admits(size.width(), size.height()); }
};

// The largest BMP stream of a picture within `limit`: no picture takes more
// than 32 bits a pixel, and colour tables and the largest info header add
// less than 2 KB.
constexpr qint64 bmpStreamLimit(const PictureLimit& limit) {
    return limit.pixels * 4 + 2048;
}

// 16 Mi pixels take 64 MB as 32-bit pixels.
inline constexpr qint64 pictureBudget = 16 * 1024 * 1024;

// A club blazon.
inline constexpr PictureLimit blazonLimit{1024, 1024, 1024 * 1024};
// One frame of a flag, and a GIF imported as a flag or a blazon.
inline constexpr PictureLimit flagFrameLimit{1024, 1024, 1024 * 1024};
// A flag's strip: up to 255 frames side by side.
inline constexpr PictureLimit flagStripLimit{255 * 1024, 1024, pictureBudget};
// A window saved as a picture.
inline constexpr PictureLimit windowPictureLimit{32767, 32767, 4 * pictureBudget};

} // namespace picture
