#pragma once

#include "ExportBuffer.h"

#include <cstring>
#include <string>

namespace plugin {

// A text the host passes to an export, read no further than its 256-byte
// buffer; empty for null.
inline std::string exportText(const char* value) {
    return value ? std::string(value, strnlen(value, exportbuffer::callerBufferSize - 1))
                 : std::string();
}

// A file or folder name the host passes, read whole from its name buffer.
inline std::string exportName(const char* value) {
    return exportbuffer::nameBytesOf(value);
}

} // namespace plugin
