#pragma once

#include <optional>
#include <QByteArray>
#include <QImage>
#include <QString>

namespace picture {

// A picture as the complete bytes of a BMP file (file header, info header,
// palette, pixels), and back.
QByteArray encodeBmp(const QImage& image);
// Refuses anything but a whole, readable BMP stream.
std::optional<QImage> decodeBmp(const QByteArray& bytes);
std::optional<QImage> loadBmpFile(const QString& path);
bool saveBmpFile(const QImage& image, const QString& path);

} // namespace picture
