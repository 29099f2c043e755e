#include "BmpStream.h"

#include "RegularFile.h"

#include <algorithm>
#include <QBuffer>
#include <QFile>

namespace picture {
namespace {

constexpr int fileHeaderSize = 14;
constexpr int sizeOffset = 2;
constexpr int pixelOffset = 10;
constexpr int coreHeaderSize = 12;
constexpr int infoHeaderSize = 40;
// Compressions whose rows are stored whole: none, bit fields, alpha bit fields.
constexpr quint32 uncompressed[] = {0, 3, 6};

quint32 readUint(const QByteArray& bytes, int offset, int length) {
    quint32 value = 0;
    for (int i = length - 1; i >= 0; --i)
        value = (value << 8) | static_cast<quint8>(bytes[offset + i]);
    return value;
}

// The stated size of the picture and where its pixels can start at the
// earliest; refused when the info header is cut or of no known kind.
struct Layout {
    qint64 width = 0;
    qint64 height = 0;
    qint64 bitsPerPixel = 0;
    quint32 compression = 0;
    qint64 pixelStart = 0;
};

std::optional<Layout> layoutOf(const QByteArray& bytes) {
    if (bytes.size() < fileHeaderSize + 4)
        return std::nullopt;
    const qint64 infoSize = readUint(bytes, fileHeaderSize, 4);
    Layout layout;
    if (infoSize == coreHeaderSize && bytes.size() >= fileHeaderSize + coreHeaderSize) {
        layout.width = readUint(bytes, 18, 2);
        layout.height = readUint(bytes, 20, 2);
        layout.bitsPerPixel = readUint(bytes, 24, 2);
    } else if (infoSize >= infoHeaderSize && bytes.size() >= fileHeaderSize + infoHeaderSize) {
        layout.width = static_cast<qint32>(readUint(bytes, 18, 4));
        // A negative height stores the rows top down.
        layout.height = std::abs(qint64(static_cast<qint32>(readUint(bytes, 22, 4))));
        layout.bitsPerPixel = readUint(bytes, 28, 2);
        layout.compression = readUint(bytes, 30, 4);
    } else {
        return std::nullopt;
    }
    layout.pixelStart =
        std::max<qint64>(readUint(bytes, pixelOffset, 4), fileHeaderSize + infoSize);
    return layout;
}

// Rows stored whole must all be there: a reader would otherwise make up the
// missing pixels of a picture far larger than its stream.
bool pixelsFillTheStatedSize(const Layout& layout, qint64 streamSize) {
    if (std::find(std::begin(uncompressed), std::end(uncompressed), layout.compression) ==
        std::end(uncompressed))
        return true;
    const qint64 rowBytes = (layout.width * layout.bitsPerPixel + 31) / 32 * 4;
    return layout.pixelStart + rowBytes * layout.height <= streamSize;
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

std::optional<QImage> decodeBmp(const QByteArray& bytes, const PictureLimit& limit) {
    // The file header states the stream's length; a shorter stream lost pixels.
    if (bytes.size() < fileHeaderSize || !bytes.startsWith("BM") ||
        readUint(bytes, sizeOffset, 4) > static_cast<quint32>(bytes.size()))
        return std::nullopt;
    const auto layout = layoutOf(bytes);
    if (!layout || !limit.admits(layout->width, layout->height) ||
        !pixelsFillTheStatedSize(*layout, bytes.size()))
        return std::nullopt;
    QImage image;
    if (!image.loadFromData(bytes, "BMP") || image.isNull())
        return std::nullopt;
    return image;
}

std::optional<QImage> loadBmpFile(const QString& path, const PictureLimit& limit) {
    QFile file;
    if (!platform::openRegularFile(file, path))
        return std::nullopt;
    return loadBmpFile(file, limit);
}

std::optional<QImage> loadBmpFile(QFile& file, const PictureLimit& limit) {
    const std::optional<QByteArray> bytes =
        platform::readOpenRegularFile(file, bmpStreamLimit(limit));
    if (!bytes)
        return std::nullopt;
    return decodeBmp(*bytes, limit);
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
