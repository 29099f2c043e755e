#pragma once

#include <cstdint>

namespace platform {

// Milliseconds of a monotonic clock, wrapped to 32 bits like the tick count
// the program's time stamps and temporary names are made of.
std::uint32_t tickCount();

} // namespace platform
