#include "GifBounds.h"

#include <algorithm>

namespace picture {
namespace {

constexpr int headerSize = 6;
constexpr int screenDescriptorSize = 7;
constexpr int imageDescriptorSize = 9;
constexpr char imageSeparator = 0x2C;
constexpr char extensionIntroducer = 0x21;
constexpr char trailer = 0x3B;
constexpr qint64 lzwTableSize = 4096;

// The most pixels that LZW codes held in `bytes` bytes can give. Codes are at
// least one bit wider than the minimum code size; the n-th code since the
// start gives a string of at most n + 1 pixels, and no string is longer than
// the 4096 entries of the table.
qint64 lzwPixelCeiling(qint64 bytes, int minimumCodeSize) {
    const qint64 codes = bytes * 8 / (minimumCodeSize + 1);
    const qint64 growing = std::min(codes, lzwTableSize);
    return growing * (growing + 3) / 2 + (codes - growing) * (lzwTableSize + 1);
}

class Walker {
public:
    explicit Walker(const QByteArray& bytes) : bytes_(bytes) {}

    bool has(qint64 count) const { return position_ + count <= bytes_.size(); }
    quint8 byte(qint64 offset) const { return static_cast<quint8>(bytes_[position_ + offset]); }
    int word(qint64 offset) const { return byte(offset) | byte(offset + 1) << 8; }
    void skip(qint64 count) { position_ += count; }

    // Skips a colour table announced by a packed field; false when cut.
    bool skipColourTable(quint8 packed) {
        if (!(packed & 0x80))
            return true;
        const qint64 size = 3LL << ((packed & 0x07) + 1);
        if (!has(size))
            return false;
        skip(size);
        return true;
    }
    // Skips data sub-blocks up to their terminator; the bytes they held, or
    // -1 when the stream ends first.
    qint64 skipSubBlocks() {
        qint64 total = 0;
        while (has(1)) {
            const int length = byte(0);
            skip(1);
            if (length == 0)
                return total;
            if (!has(length))
                return -1;
            skip(length);
            total += length;
        }
        return -1;
    }

private:
    const QByteArray& bytes_;
    qint64 position_ = 0;
};

} // namespace

bool gifWithinLimit(const QByteArray& bytes, const PictureLimit& limit) {
    Walker walker(bytes);
    if (!walker.has(headerSize + screenDescriptorSize) || !bytes.startsWith("GIF"))
        return false;
    walker.skip(headerSize);
    const QSize screen(walker.word(0), walker.word(2));
    if (!screen.isEmpty() && !limit.admits(screen))
        return false;
    const quint8 screenPacked = walker.byte(4);
    walker.skip(screenDescriptorSize);
    if (!walker.skipColourTable(screenPacked))
        return false;
    qint64 pixels = 0;
    while (walker.has(1)) {
        const char kind = static_cast<char>(walker.byte(0));
        walker.skip(1);
        if (kind == trailer)
            return true;
        if (kind == extensionIntroducer) {
            if (!walker.has(1))
                return false;
            walker.skip(1);
            if (walker.skipSubBlocks() < 0)
                return false;
            continue;
        }
        if (kind != imageSeparator || !walker.has(imageDescriptorSize))
            return false;
        const qint64 width = walker.word(4);
        const qint64 height = walker.word(6);
        const quint8 packed = walker.byte(8);
        walker.skip(imageDescriptorSize);
        if (!walker.skipColourTable(packed) || !walker.has(1))
            return false;
        const int minimumCodeSize = walker.byte(0);
        walker.skip(1);
        const qint64 data = walker.skipSubBlocks();
        pixels += width * height;
        if (!limit.admits(width, height) || pixels > pictureBudget || data < 0 ||
            width * height > lzwPixelCeiling(data, minimumCodeSize))
            return false;
    }
    return false;
}

} // namespace picture
