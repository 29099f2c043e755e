#include "BmpStream.h"

#include <QBuffer>
#include <QFile>

namespace picture {
namespace {

constexpr int fileHeaderSize = 14;
constexpr int sizeOffset = 2;

quint32 readUint32(const QByteArray& bytes, int offset) {
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<quint8>(bytes[offset + i]);
    return value;
}

} // namespace

QByteArray encodeBmp(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, "BMP"))
        return {};
    return bytes;
}

std::optional<QImage> decodeBmp(const QByteArray& bytes) {
    // The file header states the stream's length; a shorter stream lost pixels.
    if (bytes.size() < fileHeaderSize || !bytes.startsWith("BM") ||
        readUint32(bytes, sizeOffset) > static_cast<quint32>(bytes.size()))
        return std::nullopt;
    QImage image;
    if (!image.loadFromData(bytes, "BMP") || image.isNull())
        return std::nullopt;
    return image;
}

std::optional<QImage> loadBmpFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return decodeBmp(file.readAll());
}

bool saveBmpFile(const QImage& image, const QString& path) {
    const QByteArray bytes = encodeBmp(image);
    if (bytes.isEmpty())
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size() && file.flush();
}

} // namespace picture
