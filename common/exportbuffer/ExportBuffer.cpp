#include "ExportBuffer.h"

#include "CodePage.h"
#include "FileName.h"

#include <algorithm>
#include <cstring>

namespace exportbuffer {

void copyText(char* buffer, std::string_view text) {
    if (!buffer)
        return;
    const std::size_t length = std::min(text.size(), callerBufferSize - 1);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

void copyText(char** buffer, std::string_view text) {
    if (buffer)
        copyText(*buffer, text);
}

bool copyName(char* buffer, const QString& name) {
    const std::string bytes = platform::toFileName(name);
    const bool fits = bytes.size() < callerBufferSize;
    copyText(buffer, fits ? bytes : std::string());
    return fits;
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

QString nameOf(const char* value) {
    return value ? platform::fromFileName(value) : QString();
}

} // namespace exportbuffer
