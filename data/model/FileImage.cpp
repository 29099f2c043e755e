/*
 * Bounds-checked byte access over a league file image. Every read and field write first asks
 * holds(): reads past the end yield zeros, field writes that do not fit are dropped, and only
 * writeBytes extends the image. Multibyte values are assembled from single bytes, least
 * significant first.
 */
#include "FileImage.h"

#include <algorithm>
#include <cstring>

namespace data {
namespace {

constexpr int MaximumLengthByte = 255;

} // namespace

void FileImage::resize(qsizetype size) {
    const qsizetype old = bytes_.size();
    bytes_.resize(size);
    // QByteArray::resize leaves added bytes unset, so they are zeroed here; shrinking just drops
    // the tail.
    if (size > old)
        std::fill(bytes_.begin() + old, bytes_.end(), '\0');
}

std::uint8_t FileImage::byte(qsizetype offset) const {
    return holds(offset, 1) ? static_cast<std::uint8_t>(bytes_[offset]) : 0;
}

void FileImage::setByte(qsizetype offset, std::uint8_t value) {
    if (holds(offset, 1))
        bytes_[offset] = static_cast<char>(value);
}

std::uint16_t FileImage::word(qsizetype offset) const {
    // Bytes 0x34 then 0x12 give 0x1234. A word whose high byte lies past the end reads as its low
    // byte alone.
    return static_cast<std::uint16_t>(byte(offset) | (byte(offset + 1) << 8));
}

void FileImage::setWord(qsizetype offset, std::uint16_t value) {
    // Checked as a whole, so a word is never half written at the end of the image.
    if (!holds(offset, 2))
        return;
    setByte(offset, static_cast<std::uint8_t>(value & 0xFF));
    setByte(offset + 1, static_cast<std::uint8_t>(value >> 8));
}

std::int32_t FileImage::int32(qsizetype offset) const {
    std::uint32_t value = 0;
    // Walks from the highest byte down: bytes 01 00 00 80 give 0x80000001, which is negative after
    // the cast.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | byte(offset + i);
    return static_cast<std::int32_t>(value);
}

double FileImage::real(qsizetype offset) const {
    Real48Bytes bytes{};
    readBytes(offset, bytes.data(), static_cast<qsizetype>(bytes.size()));
    return decodeReal48(bytes);
}

void FileImage::setReal(qsizetype offset, double value) {
    const Real48Bytes bytes = encodeReal48(value);
    if (holds(offset, static_cast<qsizetype>(bytes.size())))
        writeBytes(offset, bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string FileImage::text(qsizetype offset, int capacity) const {
    // A length byte larger than the window is capped: length 200 with capacity 30 reads 30
    // characters.
    const int length = std::min<int>(byte(offset), capacity);
    std::string result(static_cast<std::size_t>(length), '\0');
    readBytes(offset + 1, reinterpret_cast<std::uint8_t*>(result.data()), length);
    while (!result.empty() && result.back() == '\0')
        result.pop_back();
    return result;
}

void FileImage::setText(qsizetype offset, int capacity, const std::string& text,
                        LengthByte length) {
    if (!holds(offset, capacity + 1))
        return;
    const int stored = std::min<int>(static_cast<int>(text.size()), capacity);
    // For a 60-character text in a 48-character window, Cut stores 48 and Full stores 60 (at most
    // 255); both keep only 48 characters.
    const int lengthByte = length == LengthByte::Cut
                               ? stored
                               : std::min<int>(static_cast<int>(text.size()), MaximumLengthByte);
    setByte(offset, static_cast<std::uint8_t>(lengthByte));
    // The rest of the window is zeroed, so a shorter text leaves nothing of the old one behind.
    for (int i = 0; i < capacity; ++i)
        setByte(offset + 1 + i, i < stored ? static_cast<std::uint8_t>(text[i]) : 0);
}

void FileImage::readBytes(qsizetype offset, std::uint8_t* target, qsizetype count) const {
    if (count <= 0)
        return;
    if (holds(offset, count)) {
        std::memcpy(target, bytes_.constData() + offset, static_cast<std::size_t>(count));
        return;
    }
    // When the range is partly outside the image, bytes are read one by one, with zeros for the
    // missing part.
    for (qsizetype i = 0; i < count; ++i)
        target[i] = byte(offset + i);
}

void FileImage::appendBytes(qsizetype offset, qsizetype count,
                            std::vector<std::uint8_t>& target) const {
    if (count <= 0)
        return;
    if (holds(offset, count)) {
        const auto* begin = reinterpret_cast<const std::uint8_t*>(bytes_.constData()) + offset;
        target.insert(target.end(), begin, begin + count);
        return;
    }
    const std::size_t at = target.size();
    target.resize(at + static_cast<std::size_t>(count));
    readBytes(offset, target.data() + at, count);
}

void FileImage::writeBytes(qsizetype offset, const std::uint8_t* source, qsizetype count) {
    if (offset < 0 || count <= 0)
        return;
    // Growth goes through resize, so any gap between the old end and the offset is zero.
    if (bytes_.size() < offset + count)
        resize(offset + count);
    std::copy(source, source + count, reinterpret_cast<std::uint8_t*>(bytes_.data()) + offset);
}

} // namespace data
