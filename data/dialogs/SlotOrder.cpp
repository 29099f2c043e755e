/*
 * Computes KeptOrder's layout by walking the stored slots in order and matching each non-empty one
 * to the first unused listed row with the same player. Listed rows that stay unmatched are
 * appended with slot -1.
 */
#include "SlotOrder.h"

#include <algorithm>

namespace slotorder {

std::optional<std::vector<TPlaced>> KeptOrder(const std::vector<int>& stored,
                                              const std::vector<int>& listed) {
    std::vector<int> held;
    std::copy_if(stored.begin(), stored.end(), std::back_inserter(held),
                 [](int player) { return player != 0; });
    std::vector<int> sortedHeld = held;
    std::vector<int> sortedListed = listed;
    std::ranges::sort(sortedHeld);
    std::ranges::sort(sortedListed);
    // Sorted copies ignore order, so stored [0,5,3] and listed [3,5] give no layout.
    if (sortedHeld == sortedListed)
        return std::nullopt;
    std::vector<bool> taken(listed.size(), false);
    std::vector<TPlaced> placed;
    for (std::size_t slot = 0; slot < stored.size(); ++slot) {
        if (stored[slot] == 0)
            continue;
        for (std::size_t row = 0; row < listed.size(); ++row) {
            // The taken flags let each listed row match one slot, so stored [4,4] with listed [4]
            // places only {4, 0}.
            if (!taken[row] && listed[row] == stored[slot]) {
                taken[row] = true;
                placed.push_back({stored[slot], static_cast<int>(slot)});
                break;
            }
        }
    }
    // Example: stored [7,0,5] with listed [5,9] gives {5, 2} from slot 2, then {9, -1}; player 7
    // is no longer listed and is dropped.
    for (std::size_t row = 0; row < listed.size(); ++row) {
        if (!taken[row])
            placed.push_back({listed[row], -1});
    }
    return placed;
}

} // namespace slotorder
