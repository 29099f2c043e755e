/*
 * Converts between a match minute with its added minutes and the single stored byte, in both
 * directions.
 */
#include "StoredMinute.h"

#include <algorithm>

namespace storedminute {

MatchMinute SplitMinute(int stored) {
    if (stored <= RegularTime)
        return {stored, 0};
    if (stored <= LastStoredMinute)
        return {RegularTime, stored - RegularTime};
    // Past 100 the byte is first-half added time: 103 reads as 45 + 3.
    return {HalfTime, stored - LastStoredMinute};
}

int StoredMinute(int minute, int added) {
    if (minute == HalfTime && added > 0)
        return std::min(LastStoredMinute + added, LargestStoredMinute);
    const int stored = minute + added;
    return stored > RegularTime ? std::min(stored, LastStoredMinute) : stored;
}

} // namespace storedminute
