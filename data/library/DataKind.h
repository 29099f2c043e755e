#pragma once

#include <cstdint>
#include <string>

// What the library tells its host about the kind of data it holds: soccer
// leagues in ".chp" files, and the longest text of each kind of name.
namespace datakind {

constexpr std::uint16_t TypeData = 1900;
constexpr char FileExtension[] = ".chp";

// The name of the data kind: "Soccer" for kind 2, "Football" otherwise.
std::string nameData(std::uint16_t kind);
// 1 when the library manages that kind of name (1 to 12), else 0.
std::uint16_t management(std::uint16_t kind);
// The longest text of that kind of name; 0 for kinds without one.
std::uint16_t maxSize(std::uint16_t kind);

} // namespace datakind
