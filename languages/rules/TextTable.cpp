/*
 * Finds a text by binary search, so entries must be sorted by number; a number that is not present
 * answers an empty view.
 */
#include "TextTable.h"

#include <algorithm>

std::string_view TTextTable::text(int32_t number) const {
    const TTextEntry* end = entries + count;
    const TTextEntry* found = std::lower_bound(
        entries, end, number, [](const TTextEntry& entry, int32_t n) { return entry.number < n; });
    if (found == end || found->number != number)
        return {};
    return found->text;
}
