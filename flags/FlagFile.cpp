/*
 * Reads and writes the flag file layout: a kind byte, a version byte, four reserved bytes, two
 * 40-byte creator texts and a transparency byte, then in version 1 three colour bytes, then the
 * frame count, the picture format and the picture stream. parse walks the bytes through Reader,
 * which checks before each group of fields that a byte remains after it. serialize always writes
 * version 1, so a version 0 file that is read and written again gains the colour bytes.
 */
#include "FlagFile.h"

#include "RegularFile.h"

namespace FlagFile {
namespace {

constexpr int reservedSize = 4;
constexpr int creatorSize = 40;
constexpr uint8_t gifFormat = 1;

class Reader {
public:
    explicit Reader(const QByteArray& bytes) : bytes_(bytes) {}
    // A field is taken only when at least one byte of the file follows it:
    // the picture must not be empty.
    bool fits(int size) const { return position_ + size < bytes_.size(); }
    uint8_t byte() { return static_cast<uint8_t>(bytes_[position_++]); }
    // The field keeps the bytes before its first NUL. With no NUL, find gives npos and the whole
    // field stays.
    std::string text(int size) {
        std::string value(bytes_.constData() + position_, size);
        position_ += size;
        value.resize(std::min(value.find('\0'), value.size()));
        return value;
    }
    void skip(int size) { position_ += size; }
    QByteArray rest() const { return bytes_.mid(position_); }

private:
    // This refers to the caller's bytes, so a Reader must not outlive them.
    const QByteArray& bytes_;
    qsizetype position_ = 0;
};

std::optional<TFlagFileData> refuse(QString* error, const char* reason) {
    if (error)
        *error = QString::fromLatin1(reason);
    return std::nullopt;
}

void appendText(QByteArray& bytes, const std::string& text) {
    // The text is cut to 40 bytes and padded with NULs: a 5-byte text gives 5 bytes and 35 zeros,
    // and text reads it back by stopping at the first NUL.
    QByteArray field(text.data(),
                     static_cast<qsizetype>(std::min<size_t>(text.size(), creatorSize)));
    field.append(creatorSize - field.size(), '\0');
    bytes.append(field);
}

} // namespace

std::optional<TFlagFileData> parse(const QByteArray& bytes, QString* error) {
    Reader reader(bytes);
    if (!reader.fits(2))
        return refuse(error, "the flag file is truncated");
    TFlagFileData data;
    if (reader.byte() != kind)
        return refuse(error, "not a flag file (kind other than 1)");
    data.version = reader.byte();
    if (data.version > 1)
        return refuse(error, "unknown flag file version");
    // The reserved bytes, both creators and the transparency byte are checked together: 4 + 80 + 1
    // = 85 bytes, plus the one byte that must follow them.
    if (!reader.fits(reservedSize + 2 * creatorSize + 1))
        return refuse(error, "the flag file is truncated");
    reader.skip(reservedSize);
    data.creator1 = reader.text(creatorSize);
    data.creator2 = reader.text(creatorSize);
    data.transparent = reader.byte() != 0;
    if (data.version == 1) {
        if (!reader.fits(3))
            return refuse(error, "the flag file is truncated");
        const uint32_t blue = reader.byte();
        const uint32_t green = reader.byte();
        const uint32_t red = reader.byte();
        // The bytes are stored blue, green, red and packed as 0xRRGGBB, so the bytes 10 20 30 give
        // 0x302010.
        data.transparentColour = (red << 16) | (green << 8) | blue;
    }
    if (!reader.fits(2))
        return refuse(error, "the flag file is truncated");
    data.frameCount = reader.byte();
    if (data.frameCount == 0)
        return refuse(error, "the flag file has no frames");
    // Any format byte but gifFormat counts as BMP.
    data.gif = reader.byte() == gifFormat;
    data.picture = reader.rest();
    return data;
}

QByteArray serialize(const TFlagFileData& data) {
    QByteArray bytes;
    bytes.append(static_cast<char>(kind));
    bytes.append(static_cast<char>(1));
    bytes.append(reservedSize, '\0');
    appendText(bytes, data.creator1);
    appendText(bytes, data.creator2);
    bytes.append(static_cast<char>(data.transparent ? 1 : 0));
    // Version 1 always has the colour bytes, so three zeros stand in when no colour is set.
    const uint32_t colour = data.transparentColour.value_or(0);
    // The lowest byte goes first, mirroring the blue, green, red order parse reads.
    bytes.append(static_cast<char>(colour & 0xFF));
    bytes.append(static_cast<char>((colour >> 8) & 0xFF));
    bytes.append(static_cast<char>((colour >> 16) & 0xFF));
    bytes.append(static_cast<char>(data.frameCount));
    bytes.append(static_cast<char>(data.gif ? gifFormat : 0));
    bytes.append(data.picture);
    return bytes;
}

std::optional<QByteArray> read(const QString& path) {
    return platform::readRegularFile(path, sizeLimit);
}

} // namespace FlagFile
