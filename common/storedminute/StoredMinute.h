#pragma once

namespace storedminute {

// A league file keeps the minute of a goal, card, missed penalty or
// substitution in one byte: 1 to 90 the minute itself, 91 to 100 the 90th
// minute plus 1 to 10 added minutes, 101 and above the 45th minute plus the
// minutes past 100; 0 is no minute.
inline constexpr int HalfTime = 45;
inline constexpr int RegularTime = 90;
inline constexpr int LastStoredMinute = 100;
inline constexpr int LargestStoredMinute = 255;

struct MatchMinute {
    int minute = 0;
    int added = 0;
};

// The minute and added minutes a stored minute stands for.
MatchMinute SplitMinute(int stored);

// The stored minute of a minute and its added minutes. Added time of the
// 45th minute follows 100, cut to the largest byte; any other minute counts
// its added minutes on, and a minute past the 90th is cut to the last one
// stored after it (90 + 13 is kept as 90 + 10).
int StoredMinute(int minute, int added);

} // namespace storedminute
