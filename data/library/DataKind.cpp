#include "DataKind.h"

#include <array>

namespace datakind {
namespace {

// The library's own string table.
constexpr std::array<const char*, 2> Strings{"Football", "Soccer"};
constexpr std::uint16_t SoccerKind = 2;
constexpr std::uint16_t ManagedKinds = 12;
// Longest texts of kinds 1 to 9.
constexpr std::array<std::uint16_t, 9> MaxSizes{19, 19, 20, 30, 29, 29, 49, 49, 29};

} // namespace

std::string nameData(std::uint16_t kind) {
    return Strings[kind == SoccerKind ? 1 : 0];
}

std::uint16_t management(std::uint16_t kind) {
    return kind >= 1 && kind <= ManagedKinds ? 1 : 0;
}

std::uint16_t maxSize(std::uint16_t kind) {
    return kind >= 1 && kind <= MaxSizes.size() ? MaxSizes[kind - 1] : 0;
}

} // namespace datakind
