#pragma once

#include <cstddef>
#include <cstdint>
#include <QString>
#include <string_view>

#define BREZOL_EXPORT extern "C" __attribute__((visibility("default")))

namespace exportbuffer {

// The caller's text buffers hold 255 characters and the terminating zero;
// its buffers for file and folder names hold the longest path the system
// takes (platform::nameBufferSize).
constexpr std::size_t callerBufferSize = 256;

// Copies the text into the buffer, cut to fit; nothing for a null buffer.
void copyText(char* buffer, std::string_view text);
// The same through the address of the caller's pointer.
void copyText(char** buffer, std::string_view text);

// Copies a file or folder name, as the file system's bytes, whole into the
// caller's name buffer: a name that does not fit is never cut (it would lead
// elsewhere, or end inside a character); the buffer then gets an empty text
// and false is answered.
bool copyName(char* buffer, const QString& name);
bool copyName(char** buffer, const QString& name);
bool copyNameBytes(char* buffer, std::string_view bytes);
bool copyNameBytes(char** buffer, std::string_view bytes);

// Writes a 16-bit answer through the caller's address; nothing for null.
void writeNumber(uint16_t* target, uint16_t value);
// The interface number and version answers of a library.
struct LibraryVersion {
    uint16_t interfaceNumber, major, minor, release;
    void answerInterface(uint16_t* number) const { writeNumber(number, interfaceNumber); }
    void answerVersion(uint16_t* majorOut, uint16_t* minorOut, uint16_t* releaseOut) const;
};
// A caller's 8-bit (Windows-1252) text; empty for null.
QString textOf(const char* value);
// A caller's file or folder name (the file system's bytes), read whole from
// its name buffer; empty for null, and for a name not ended within the
// buffer, which is never cut.
QString nameOf(const char* value);
std::string nameBytesOf(const char* value);

// Runs the body of an export: no exception crosses the library boundary.
// Inlined, so that the body of a small export is compiled as one function.
template <typename Body> [[gnu::always_inline]] inline void guarded(Body&& body) noexcept {
    try {
        body();
    } catch (...) {
    }
}

} // namespace exportbuffer
