/*
 * Helpers for the fields of the fixed-size $occer$oft records: length-prefixed texts, offsets of
 * 26-byte name entries and calendar entries, and little-endian integers read or written in place.
 */
#include "Records.h"

#include <QtEndian>

namespace soccersoft {

// Cut("Ab  cd", 4) takes "Ab  " and then drops both blanks, giving "Ab"; a text of 4 or fewer
// characters comes back unchanged.
QByteArray Cut(const QByteArray& text, qsizetype length) {
    if (text.size() <= length)
        return text;
    QByteArray cut = text.left(length);
    while (cut.endsWith(' '))
        cut.chop(1);
    return cut;
}

std::optional<QByteArray> ReadText(const QByteArray& record, qsizetype offset, qsizetype length) {
    // The length byte is read unsigned, so a byte of 200 compares as 200 and not as a negative
    // number.
    const auto used = static_cast<std::uint8_t>(record[offset]);
    if (used > length)
        return std::nullopt;
    return record.mid(offset + 1, used);
}

void WriteText(QByteArray& record, qsizetype offset, const QByteArray& text) {
    record[offset] = static_cast<char>(text.size());
    record.replace(offset + 1, text.size(), text);
}

qsizetype NameEntry(qsizetype offset, int index) {
    return offset + qsizetype{index} * (NameLength + 1);
}

// Day 2, game 3 is index 1*12+2 = 14, at array + 14*26 = array + 364; a full array is 46*12*26 =
// 14352 bytes.
qsizetype GameEntry(qsizetype array, int day, int game) {
    return NameEntry(array, (day - 1) * calendar::MaximumGames + (game - 1));
}

std::int16_t ReadInt16(const QByteArray& record, qsizetype offset) {
    return qFromLittleEndian<std::int16_t>(record.constData() + offset);
}

void WriteInt16(QByteArray& record, qsizetype offset, std::int16_t value) {
    qToLittleEndian(value, record.data() + offset);
}

void WriteDword(QByteArray& record, qsizetype offset, std::uint32_t value) {
    qToLittleEndian(value, record.data() + offset);
}

} // namespace soccersoft
