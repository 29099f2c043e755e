#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The texts the program needs before any language library is loaded, by id.
// Texts are Windows-1252.
struct InternalEntry {
    std::uint16_t id;
    std::string_view text;
};

namespace InternalText {
constexpr std::uint16_t ApplicationName = 0;
constexpr std::uint16_t AuthorName = 1;
constexpr std::uint16_t CopyrightYears = 2;
constexpr std::uint16_t CopyrightNotice = 3;
constexpr std::uint16_t CopyrightLine = 4;
constexpr std::uint16_t HelpFile = 11;
constexpr std::uint16_t PictureNamesFile = 12;
constexpr std::uint16_t FormerSettingsKey = 13;
constexpr std::uint16_t SettingsKey = 16;
constexpr std::uint16_t TitleSuffixFormat = 17;
constexpr std::uint16_t TitleSuffix = 18;
constexpr std::uint16_t LibraryTooOld = 101;
constexpr std::uint16_t LibraryWrongInterface = 102;
constexpr std::uint16_t LibraryNotLoaded = 103;
constexpr std::uint16_t NoLanguageLibrary = 104;
} // namespace InternalText

// The table as the program carries it.
std::span<const InternalEntry> internalTable();
