#pragma once

#include <QByteArray>
#include <QImage>

namespace picture {

// A picture of 1, 4 or 8 bits per pixel (a palette picture) can be kept as a GIF.
bool isPalettePicture(const QImage& image);
// The palette picture as a GIF stream; empty when it is none or cannot be written.
QByteArray encodeGif(const QImage& image);

} // namespace picture
