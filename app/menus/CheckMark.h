#pragma once

#include "HMIMainMenu.h"

#include <cstdint>

// Moves the check mark of a group of numbered items (base + n) from the
// item that had it (-1: none) to n, taken as an entry number when below
// base; answers the item now checked. The menu may be missing yet.
inline std::int32_t MoveCheckMark(THMIMainMenu* menu, std::int32_t checked, std::int32_t n,
                                  std::int32_t base) {
    if (menu && checked >= 0)
        menu->SetChecked(checked, false);
    if (n < base)
        n += base;
    if (menu)
        menu->SetChecked(n, true);
    return n;
}
