#pragma once

#include "Real48.h"

#include <cstdint>
#include <QByteArray>
#include <string>
#include <vector>

namespace data {

// The bytes of a league file held in memory. Every read is bounds-checked
// (bytes beyond the end read as 0); fields are little-endian. Field writes
// beyond the end are ignored; only writeBytes, used to write matchday
// records back, grows the image.
class FileImage {
public:
    // How a text's length byte is written: the full length of the text, or
    // the length of the part that fits the window.
    enum class LengthByte { Full, Cut };

    FileImage() = default;
    explicit FileImage(QByteArray bytes) : bytes_(std::move(bytes)) {}

    const QByteArray& bytes() const { return bytes_; }
    qsizetype size() const { return bytes_.size(); }
    bool isEmpty() const { return bytes_.isEmpty(); }
    void clear() { bytes_.clear(); }
    // New bytes are zero.
    void resize(qsizetype size);

    std::uint8_t byte(qsizetype offset) const;
    void setByte(qsizetype offset, std::uint8_t value);
    std::uint16_t word(qsizetype offset) const;
    void setWord(qsizetype offset, std::uint16_t value);
    std::int32_t int32(qsizetype offset) const;
    double real(qsizetype offset) const;
    void setReal(qsizetype offset, double value);

    // A text window: a length byte, then room for capacity characters. The
    // reader takes at most the stored characters and drops trailing zeros.
    std::string text(qsizetype offset, int capacity) const;
    void setText(qsizetype offset, int capacity, const std::string& text, LengthByte length);

    void readBytes(qsizetype offset, std::uint8_t* target, qsizetype count) const;
    // Appends count bytes from offset to target, as readBytes reads them.
    void appendBytes(qsizetype offset, qsizetype count, std::vector<std::uint8_t>& target) const;
    void writeBytes(qsizetype offset, const std::uint8_t* source, qsizetype count);

private:
    bool holds(qsizetype offset, qsizetype count) const {
        return offset >= 0 && count >= 0 && offset <= bytes_.size() - count;
    }

    QByteArray bytes_;
};

} // namespace data
