// The accent-insensitive comparison and index sort declared with TLeagueData.
#include "LeagueData.h"

#include "utilities/TextUtilities.h"

#include <algorithm>
#include <numeric>

bool AccentInsensitiveGreater(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty())
        return false;
    // Past its end a text reads as 0, so a prefix sorts first.
    const std::size_t n = std::max(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        // The folded bytes compare as unsigned, so one above 127 sorts after any ASCII byte.
        const auto x = static_cast<unsigned char>(i < a.size() ? FoldAccent(a[i]) : '\0');
        const auto y = static_cast<unsigned char>(i < b.size() ? FoldAccent(b[i]) : '\0');
        if (x != y)
            return x > y;
    }
    return false;
}

// order holds 1-based text positions. The ascending pass is a bubble sort that swaps only on
// strictly greater, so equal texts keep their places. Example: texts {"b","a"} start as {1,2} and
// end as {2,1}.
void SortTextIndex(bool descending, const std::vector<std::string>& texts,
                   std::vector<std::size_t>& order) {
    const std::size_t count = texts.size();
    if (count < 2) {
        order.assign(1, 1);
        return;
    }
    order.resize(count);
    std::iota(order.begin(), order.end(), std::size_t{1});
    for (std::size_t pass = 1; pass <= count; ++pass)
        for (std::size_t b = 0; b < count - pass; ++b)
            if (AccentInsensitiveGreater(texts[order[b] - 1], texts[order[b + 1] - 1]))
                std::swap(order[b], order[b + 1]);
    // Descending order is the ascending result reversed, so texts that compare equal come out in
    // reverse order.
    if (descending)
        std::reverse(order.begin(), order.end());
}
