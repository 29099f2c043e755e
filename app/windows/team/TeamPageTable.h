#pragma once

#include <array>
#include <cstdint>

// The pages of the team statistics window: the popup item that shows each,
// its caption and the title texts of a finished and of a running season.
struct TTeamPageEntry {
    int page;
    std::int32_t item;
    std::int32_t caption;
    std::int32_t finishedTitle;
    std::int32_t runningTitle;
};

inline constexpr int TeamPageCount = 27;
// The point gap page's items are this plus the rank shown.
inline constexpr std::int32_t PointGapItem = 200;

inline constexpr std::array<TTeamPageEntry, TeamPageCount> TeamPages{{
    {1, 100, 30000, 30100, 30101},  {2, 101, 30001, 30114, 30115},
    {3, 102, 30002, 30102, 30103},  {4, 104, 30004, 30116, 30117},
    {5, 105, 30005, 30118, 30119},  {6, 107, 30068, 30106, 30107},
    {7, 111, 30008, 30108, 30109},  {8, 112, 30009, 30110, 30111},
    {9, 113, 30010, 30112, 30113},  {10, PointGapItem, 0, 30120, 30121},
    {11, 301, 30012, 30122, 30122}, {12, 303, 30014, 30123, 30124},
    {13, 304, 30015, 30125, 30126}, {14, 305, 30016, 30127, 30128},
    {15, 306, 30017, 30129, 30130}, {16, 308, 30019, 30145, 30146},
    {17, 309, 30020, 30131, 30132}, {18, 310, 30021, 30133, 30134},
    {19, 312, 30023, 30135, 30136}, {20, 313, 30024, 30137, 30138},
    {21, 314, 30025, 30139, 30140}, {22, 315, 30026, 30141, 30142},
    {23, 316, 30027, 30143, 30144}, {24, 103, 30003, 30104, 30105},
    {25, 108, 30069, 30147, 30148}, {26, 109, 30070, 30149, 30150},
    {27, 317, 30028, 30151, 30151},
}};

inline const TTeamPageEntry& TeamPageEntry(int page) {
    return TeamPages[std::size_t(page - 1)];
}
