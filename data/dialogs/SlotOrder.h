#pragma once

#include <optional>
#include <vector>

// Where the players of an edited list go among the slots that held them.
// Values bound to a slot (a player's mark) belong to the player stored there,
// so a list written back must not reorder players the user left alone.
namespace slotorder {

// A player of the new layout and the slot (0-based) he was stored in, -1
// for a player new to the list.
struct TPlaced {
    int player = 0;
    int from = -1;
};

// The layout of the listed players over the stored slots (0 empty): none
// when the list holds the same players as the slots, in whatever order, so
// that the stored slots stay as they are. Otherwise the players still listed
// keep their stored order, the new ones follow in the list's order.
std::optional<std::vector<TPlaced>> KeptOrder(const std::vector<int>& stored,
                                              const std::vector<int>& listed);

} // namespace slotorder
