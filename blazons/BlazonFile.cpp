#include "BlazonFile.h"

namespace BlazonFile {
namespace {

constexpr int flagsOffset = slotCount * 4;

int32_t readInt32(const QByteArray& bytes, qsizetype offset) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<uint8_t>(bytes[offset + i]);
    return static_cast<int32_t>(value);
}

void appendInt32(QByteArray& bytes, int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        bytes.append(static_cast<char>((bits >> (8 * i)) & 0xFF));
}

std::optional<Content> refuse(QString* error, const QString& reason) {
    if (error)
        *error = reason;
    return std::nullopt;
}

} // namespace

std::optional<Content> parse(const QByteArray& bytes, QString* error) {
    Content content;
    if (bytes.isEmpty())
        return content;
    if (bytes.size() < headerSize)
        return refuse(error, QStringLiteral("the blazon file is truncated"));
    qsizetype position = headerSize;
    for (int slot = 0; slot < slotCount; ++slot) {
        const int32_t size = readInt32(bytes, slot * 4);
        content.flags[slot] = static_cast<uint8_t>(bytes[flagsOffset + slot]);
        if (size < 0 || size > bytes.size() - position)
            return refuse(error, QStringLiteral("size entry %1 reaches past the end of the "
                                                "blazon file")
                                     .arg(slot + 1));
        content.sizes[slot] = size;
        content.streams[slot] = bytes.mid(position, size);
        position += size;
    }
    return content;
}

QByteArray serialize(const Content& content) {
    QByteArray bytes;
    for (const QByteArray& stream : content.streams)
        appendInt32(bytes, static_cast<int32_t>(stream.size()));
    for (uint8_t flag : content.flags)
        bytes.append(static_cast<char>(flag));
    for (const QByteArray& stream : content.streams)
        bytes.append(stream);
    return bytes;
}

} // namespace BlazonFile
