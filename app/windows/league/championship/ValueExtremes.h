#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// The largest and the smallest of a series of values, for HTML tables that
// mark them: a value takes the class of the largest first, then that of
// the smallest, then the plain one (three classes in that order from the
// first). An empty series marks nothing.
class TValueExtremes {
public:
    template <typename Range> explicit TValueExtremes(const Range& values) {
        const auto [low, high] = std::minmax_element(std::begin(values), std::end(values));
        if (low != std::end(values)) {
            largest_ = *high;
            smallest_ = *low;
        }
    }
    std::size_t ClassOf(int value, std::size_t first) const {
        return value == largest_ ? first : value == smallest_ ? first + 1 : first + 2;
    }

private:
    int largest_ = 0;
    int smallest_ = 0;
};
