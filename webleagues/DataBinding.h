#pragma once

#include "Library.h"

#include <cstdint>
#include <optional>
#include <QString>
#include <string>

// The data library as this library reaches it: loaded by the file name the
// host set, export by export, relying on the host having started it.
class TDataBinding {
public:
    // One entry of the data library's league file list, with what opening
    // the league tells.
    struct LeagueFile {
        std::uint16_t firstYear = 0;
        std::uint16_t secondYear = 0;
        std::string country;
        std::string league;
        QString folder;
        QString fileName;
    };

    explicit TDataBinding(const std::string& libraryName);

    // The library loaded and every export the scan of the league files needs.
    bool CanScan() const;
    // 0 when the library or the export is missing.
    int GetFileNumber() const;
    std::optional<LeagueFile> GetFileName(int index) const;
    // Opens the league of the data folder, reads its author name and last
    // matchday, frees it.
    void ReadLeague(const QString& fileName, std::string& authorName, std::int32_t& lastDay) const;
    // The data folder; empty when the library or the export is missing.
    QString GetDataFolder() const;

private:
    platform::Library library_;
};
