#pragma once

#include "Library.h"

#include <cstdint>
#include <optional>
#include <QString>
#include <span>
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
    // A league file anywhere, read by the data library; nothing when it does
    // not open or an export is missing.
    struct LeagueFacts {
        std::uint16_t firstYear = 0;
        std::uint16_t secondYear = 0;
        std::string country;
        std::string league;
        std::string authorName;
        std::int32_t lastDay = 0;
    };
    bool CanReadFiles() const;
    std::optional<LeagueFacts> ReadLeagueFile(const QString& path) const;
    // The league file extension (".chp").
    QString GetFileExtension() const;
    // The data folder; empty when the library or the export is missing.
    QString GetDataFolder() const;

private:
    bool HasAll(std::span<const char* const> names) const;

    platform::Library library_;
};
