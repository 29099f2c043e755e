#pragma once

#include <cstdint>

namespace bench {

// The exports of the program folder's data-type library the benchmarks call,
// the library loaded once and started with the full league's folder as its
// data folder.
struct DataExports {
    void (*setDataFile)(const char* fileName, std::uint32_t* handle, std::uint16_t* ok);
    void (*freeFile)(std::uint32_t handle);
    void (*getCrowds)(std::uint32_t handle, std::int16_t day, std::int16_t game,
                      std::int32_t* crowd);
    void (*getScorerName)(std::uint32_t handle, std::int16_t day, std::int16_t game,
                          std::int16_t side, std::int16_t index, std::uint16_t* player);
};

// Null when the library does not load or lacks one of these exports.
const DataExports* dataExports();

// The full league's file name as the exports take it.
const char* fullLeagueFileName();

} // namespace bench
