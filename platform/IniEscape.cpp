/*
 * Escapes INI names and values byte by byte. encode writes each byte a rule marks, and each
 * backslash that starts a valid sequence, as "\xHH". decode turns back only the sequences
 * sequenceAt accepts, so text that merely looks like an escape survives both ways.
 */
#include "IniEscape.h"

#include <functional>

namespace platform::iniescape {
namespace {

constexpr char hexDigits[] = "0123456789ABCDEF";

bool isControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

// The characters some name or value needs encoded, and so the only ones a
// sequence may stand for.
bool isEncodable(unsigned char c) {
    return isControl(c) || c == ' ' || c == '\\' || c == '=' || c == '[' || c == ']' || c == ';';
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The byte a sequence at `position` stands for, or -1 when there is none.
int sequenceAt(const QByteArray& text, qsizetype position) {
    // Four bytes must remain: a backslash, an "x" and two upper-case digits. hexValue refuses
    // lower case, so "\xe9" stays text.
    if (position + 3 >= text.size() || text[position] != '\\' || text[position + 1] != 'x')
        return -1;
    const int high = hexValue(text[position + 2]);
    const int low = hexValue(text[position + 3]);
    if (high < 0 || low < 0)
        return -1;
    const int byte = high * 16 + low;
    // A sequence for a byte no rule encodes, such as "\x41", is plain text, which keeps older
    // files reading as they did.
    return isEncodable(static_cast<unsigned char>(byte)) ? byte : -1;
}

using Rule = std::function<bool(unsigned char c, qsizetype position, qsizetype size)>;

QByteArray encode(const QByteArray& text, const Rule& needsEncoding) {
    QByteArray result;
    result.reserve(text.size());
    for (qsizetype position = 0; position < text.size(); ++position) {
        const auto c = static_cast<unsigned char>(text[position]);
        // The parser trims blanks at either end of a key or value, so these must be escaped.
        const bool blankAtEnd = c == ' ' && (position == 0 || position == text.size() - 1);
        if (isControl(c) || blankAtEnd || needsEncoding(c, position, text.size()) ||
            sequenceAt(text, position) >= 0) {
            result += "\\x";
            result += hexDigits[c >> 4];
            result += hexDigits[c & 0x0F];
        } else {
            result += static_cast<char>(c);
        }
    }
    return result;
}

} // namespace

QByteArray encodeValue(const QByteArray& value) {
    return encode(value, [](unsigned char, qsizetype, qsizetype) { return false; });
}

QByteArray encodeKey(const QByteArray& key) {
    return encode(key, [](unsigned char c, qsizetype position, qsizetype) {
        return c == '=' || (position == 0 && (c == ';' || c == '['));
    });
}

QByteArray encodeSection(const QByteArray& section) {
    return encode(section, [](unsigned char c, qsizetype, qsizetype) { return c == ']'; });
}

QByteArray decode(const QByteArray& text) {
    if (!text.contains("\\x"))
        return text;
    QByteArray result;
    result.reserve(text.size());
    for (qsizetype position = 0; position < text.size(); ++position) {
        const int byte = sequenceAt(text, position);
        if (byte >= 0) {
            result += static_cast<char>(byte);
            // Together with the loop's step, this skips the sequence's four bytes.
            position += 3;
        } else {
            result += text[position];
        }
    }
    return result;
}

} // namespace platform::iniescape
