#pragma once

#include <climits>
#include <cstddef>
#include <string_view>

namespace platform {

// The longest path the system takes, with its terminating zero, and the
// longest name of one of its folders or files: a buffer that carries a file
// or folder name is this size, so that any name the system allows crosses
// whole.
inline constexpr std::size_t nameBufferSize = PATH_MAX;
inline constexpr std::size_t componentLimit = NAME_MAX;

// True when the system can take the name (its bytes) whole: shorter than its
// path limit, and no folder or file in it longer than its limit for one.
bool fitsTheSystem(std::string_view bytes);

} // namespace platform
