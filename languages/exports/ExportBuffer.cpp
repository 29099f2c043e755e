#include "ExportBuffer.h"

#include <algorithm>
#include <cstring>

void copyToBuffer(char** buffer, std::string_view text, std::size_t bufferSize) {
    if (!buffer || !*buffer)
        return;
    const std::size_t length = std::min(text.size(), bufferSize - 1);
    // The text of an unknown number is an empty view without data.
    if (length > 0)
        std::memcpy(*buffer, text.data(), length);
    (*buffer)[length] = '\0';
}
