#pragma once

#include <cstddef>

// Settings are numbered from 1; a number out of range reads as the fallback
// and is not stored.
template <typename Values> auto* settingAt(Values& values, int n) {
    return n >= 1 && static_cast<std::size_t>(n) <= values.size()
               ? &values[static_cast<std::size_t>(n - 1)]
               : nullptr;
}

template <typename Values, typename Value>
Value settingOr(const Values& values, int n, Value fallback) {
    const auto* value = settingAt(values, n);
    return value ? *value : fallback;
}

template <typename Values, typename Value> void storeSetting(Values& values, int n, Value value) {
    if (auto* stored = settingAt(values, n))
        *stored = value;
}

// The value when it lies within the bounds, else the default.
inline int withinOr(int value, int minimum, int maximum, int defaultValue) {
    return value >= minimum && value <= maximum ? value : defaultValue;
}
