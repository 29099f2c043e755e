#pragma once

#include <cstddef>
#include <string_view>

// Sizes of the caller's buffers: 1025 bytes for language texts, 256 for names,
// ordinals and dates.
constexpr std::size_t textBufferSize = 1025;
constexpr std::size_t shortBufferSize = 256;

// Copies a text into the caller's buffer (given as the address of its pointer),
// cut to fit and zero-terminated; nothing when either pointer is null.
void copyToBuffer(char** buffer, std::string_view text, std::size_t bufferSize);

#define BREZOL_EXPORT extern "C" __attribute__((visibility("default")))
