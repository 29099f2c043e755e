#include "PictureFile.h"

#include "BmpStream.h"
#include "RegularFile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace picture {

std::optional<QImage> loadPictureFile(const QString& path, const PictureLimit& limit) {
    QFile file;
    if (!platform::openRegularFile(file, path))
        return std::nullopt;
    if (file.peek(2) == "BM")
        return loadBmpFile(file, limit);
    QImageReader reader(&file);
    if (!limit.admits(reader.size()))
        return std::nullopt;
    // A GIF states the size of its first image, while the decoder paints it
    // on the whole logical screen: the picture itself must fit too.
    QImage image = reader.read();
    if (image.isNull() || !limit.admits(image.size()))
        return std::nullopt;
    return image;
}

} // namespace picture
