/*
 * Reads and writes the blazon file layout: one little-endian size entry per slot, one flag byte
 * per slot, then the non-empty streams back to back. read() refuses a file over the size limit,
 * reads the header and checks every size against the bytes still left. It then reads each
 * non-empty stream in slot order and hands it to the caller's taker. serialize() builds the same
 * layout from streams held in memory.
 */
#include "BlazonFile.h"

#include "RegularFile.h"

#include <QFile>

namespace BlazonFile {
namespace {

// The flag bytes follow the slotCount four-byte size entries: with 22 slots they start at byte 88.
constexpr int flagsOffset = slotCount * 4;

// Little-endian: the loop takes byte offset+3 first and shifts it up, so the bytes 01 00 00 00
// give 1.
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

bool refuse(QString* error, const QString& reason) {
    if (error)
        *error = reason;
    return false;
}

// The header of a file of `fileSize` bytes, checked against what the file
// can hold before any stream is read.
bool parseHeader(const QByteArray& bytes, qint64 fileSize, Header& header, QString* error) {
    qint64 end = headerSize;
    for (int slot = 0; slot < slotCount; ++slot) {
        const int32_t size = readInt32(bytes, slot * 4);
        header.flags[slot] = static_cast<uint8_t>(bytes[flagsOffset + slot]);
        // Comparing against fileSize - end rather than end + size keeps the sum from overflowing.
        // For example, if the header and the earlier streams end at byte 500 of a 600-byte file, a
        // slot claiming 150 bytes is refused.
        if (size < 0 || size > picture::blazonStreamLimit || size > fileSize - end)
            return refuse(error, QStringLiteral("size entry %1 is larger than any blazon or "
                                                "reaches past the end of the blazon file")
                                     .arg(slot + 1));
        header.sizes[slot] = size;
        end += size;
    }
    return true;
}

} // namespace

bool read(const QString& path, Header& header, const StreamTaker& take, QString* error) {
    header = {};
    platform::ReadFailure failure;
    QFile file;
    if (!platform::openRegularFile(file, path, &failure))
        return refuse(error, failure.message);
    const qint64 fileSize = file.size();
    if (fileSize > sizeLimit)
        return refuse(
            error,
            QStringLiteral("%1 is larger than %2 bytes").arg(path, QString::number(sizeLimit)));
    // An empty file leaves the header as reset above, with all sizes and flags zero, and calls the
    // taker for no slot.
    if (fileSize == 0)
        return true;
    // A read that fails gives fewer bytes than asked: the file reads as cut.
    const QByteArray head = platform::readAtMost(file.handle(), headerSize);
    if (head.size() < headerSize)
        return refuse(error, QStringLiteral("the blazon file is truncated"));
    if (!parseHeader(head, fileSize, header, error))
        return false;
    // Streams are read straight after the header with no seek, so the file position left by the
    // header read is relied on. A slot with size 0 reads nothing.
    for (int slot = 0; slot < slotCount; ++slot) {
        if (header.sizes[slot] == 0)
            continue;
        const QByteArray stream = platform::readAtMost(file.handle(), header.sizes[slot]);
        if (stream.size() < header.sizes[slot])
            return refuse(error, QStringLiteral("the blazon file is truncated"));
        if (!take(slot, stream))
            return refuse(error, QStringLiteral("the picture of slot %1 is damaged").arg(slot + 1));
    }
    return true;
}

// An empty stream gives a size entry of 0 and no bytes, which read() then skips.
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
