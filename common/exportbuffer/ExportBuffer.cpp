/*
 * Helpers that export bodies use to write into and read from the caller's buffers. Texts are cut
 * to 255 bytes plus a zero, names cross whole or as an empty text, and a null pointer at either
 * level is skipped.
 */
#include "ExportBuffer.h"

#include "CodePage.h"
#include "FileName.h"
#include "PathLimits.h"

#include <algorithm>
#include <cstring>

namespace exportbuffer {

void copyText(char* buffer, std::string_view text) {
    if (!buffer)
        return;
    // Example: a 300-byte text copies 255 bytes and puts the zero at index 255.
    const std::size_t length = std::min(text.size(), callerBufferSize - 1);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

void copyText(char** buffer, std::string_view text) {
    // A null outer pointer is skipped here; the overload above checks the inner one.
    if (buffer)
        copyText(*buffer, text);
}

bool copyNameBytes(char* buffer, std::string_view bytes) {
    if (!buffer)
        return false;
    // The zero needs room too: a name exactly nameBufferSize bytes long does not fit.
    const bool fits = bytes.size() < platform::nameBufferSize;
    const std::size_t length = fits ? bytes.size() : 0;
    // A name that does not fit copies zero bytes, which leaves an empty text.
    std::memcpy(buffer, bytes.data(), length);
    buffer[length] = '\0';
    return fits;
}

bool copyNameBytes(char** buffer, std::string_view bytes) {
    // False for a null outer pointer, as for a name that does not fit.
    return buffer && copyNameBytes(*buffer, bytes);
}

bool copyName(char* buffer, const QString& name) {
    return copyNameBytes(buffer, platform::toFileName(name));
}

bool copyName(char** buffer, const QString& name) {
    return buffer && copyName(*buffer, name);
}

void writeNumber(uint16_t* target, uint16_t value) {
    if (target)
        *target = value;
}

void LibraryVersion::answerVersion(uint16_t* majorOut, uint16_t* minorOut,
                                   uint16_t* releaseOut) const {
    writeNumber(majorOut, major);
    writeNumber(minorOut, minor);
    writeNumber(releaseOut, release);
}

QString textOf(const char* value) {
    return value ? platform::fromAnsi(value) : QString();
}

std::string nameBytesOf(const char* value) {
    if (!value)
        return std::string();
    // strnlen stops at the buffer's size, so an unterminated buffer is not read past it; a length
    // equal to that size means no zero was found, and the name is dropped.
    const std::size_t length = strnlen(value, platform::nameBufferSize);
    return length < platform::nameBufferSize ? std::string(value, length) : std::string();
}

QString nameOf(const char* value) {
    return platform::fromFileName(nameBytesOf(value));
}

} // namespace exportbuffer
