#pragma once

#include "PictureLimits.h"

#include <optional>
#include <QByteArray>
#include <QImage>
#include <QString>

class QFile;

namespace picture {

// A picture as the complete bytes of a BMP file (file header, info header,
// palette, pixels), and back.
QByteArray encodeBmp(const QImage& image);
// Refuses anything but a whole, readable BMP stream: a picture past `limit`,
// and one whose rows, stored whole, are not all there, are refused before
// any pixel is allocated.
std::optional<QImage> decodeBmp(const QByteArray& bytes, const PictureLimit& limit);
// A file that is not regular, or holds more bytes than a picture within
// `limit` can take, is refused unread.
std::optional<QImage> loadBmpFile(const QString& path, const PictureLimit& limit);
// The same, from a file that platform's openRegularFile opened.
std::optional<QImage> loadBmpFile(QFile& file, const PictureLimit& limit);
bool saveBmpFile(const QImage& image, const QString& path);

} // namespace picture
