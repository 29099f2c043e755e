#pragma once

#include "CodePage.h"
#include "ExportBuffer.h"
#include "FileName.h"

#include <cstring>
#include <QString>
#include <string>

// What every export of the web library shares: no exception leaves an
// export, 8-bit texts and file names in and out of the caller's buffers.
namespace webexports {

template <typename Body> void guarded(Body body) noexcept {
    try {
        body();
    } catch (...) {
    }
}

inline std::string text(const char* value) {
    return value ? std::string(value) : std::string();
}

// The file or folder name in the caller's name buffer, reached through its
// pointer.
inline std::string bufferName(char** buffer) {
    return buffer ? exportbuffer::nameBytesOf(*buffer) : std::string();
}

// A caller's 8-bit text (a country, a server's name for a file).
inline QString wide(const std::string& value) {
    return platform::fromAnsi(value);
}

inline void setText(char** buffer, const QString& value) {
    exportbuffer::copyText(buffer, platform::toAnsi(value));
}

// A file or folder name, as the file system's bytes.
inline QString path(const std::string& value) {
    return platform::fromFileName(value);
}

inline void setPath(char** buffer, const QString& value) {
    exportbuffer::copyName(buffer, value);
}

// Copies the text and its terminating zero when both fit the caller's buffer
// of `size` bytes; otherwise the buffer stays as it is.
inline void copyIfFits(char** buffer, std::size_t size, const std::string& value) {
    if (buffer && *buffer && value.size() < size)
        std::memcpy(*buffer, value.c_str(), value.size() + 1);
}

} // namespace webexports
