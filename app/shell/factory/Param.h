#pragma once

#include <array>
#include <cstdint>
#include <string>

// The parameters a window is opened with: up to seven integers and a text.
struct TParam {
    static constexpr std::size_t MaxValues = 7;

    std::uint8_t count = 0;
    std::array<std::int32_t, MaxValues> values{};
    std::string text;
};
