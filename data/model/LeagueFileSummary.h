#pragma once

#include "FileImage.h"
#include "LeagueFileLayout.h"

#include <cstdint>
#include <optional>
#include <QString>
#include <string>

namespace data {

// What a quick look at a league file gives: its season, country, league
// name and author, read from the fixed part and the author fields alone.
struct LeagueFileSummary {
    std::uint16_t firstYear = 0;
    std::uint16_t secondYear = 0;
    std::string country;
    std::string league;
    std::string authorName;
    std::string authorEMail;
    // The file's owner may not write it.
    bool readOnly = false;

    // Nothing when the file would not open as a league: the same tests as a
    // league object's quick opening, without reading the rest of the file.
    static std::optional<LeagueFileSummary> read(const QString& path);
};

// The layout the fixed part of a league file declares, when that fixed part
// is one of a league this program opens and a file of fileSize bytes holds
// that league.
std::optional<LeagueFileLayout> declaredLayout(const FileImage& fixedPart, qsizetype fileSize);

} // namespace data
