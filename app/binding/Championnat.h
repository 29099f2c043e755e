#pragma once

#include <QString>

#include <cstdint>
#include <string>

// One league file of the catalogue. 8-bit texts are Windows-1252 as the data
// library stores them; an empty author text means none.
struct TChampionnat {
    std::uint16_t firstYear = 0;
    std::uint16_t lastYear = 0;
    QString country;
    // Filled by the translation step through the country dictionary.
    QString translatedCountry;
    std::string leagueName;
    std::uint8_t readOnly = 0;
    std::string folder;
    std::string fileName;
    // Meaningful only once the league menu was built.
    std::int32_t menuItem = 0;
    // 1 when another entry has the same years, country and league name.
    std::uint8_t duplicate = 0;
    std::string authorName;
    std::string authorEMail;
};
