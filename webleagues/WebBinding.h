#pragma once

#include "Library.h"

#include <cstdint>
#include <QString>
#include <string>

class QWidget;

// The web library "brezolweb" as the automatic download reaches it: loaded
// by name (the host has started it) and four exports bound.
class TWebBinding {
public:
    TWebBinding();

    // The library loaded and the four exports of the automatic download
    // found.
    bool IsBound() const { return bound_; }
    // The library loaded and the four exports of the management wizard found.
    bool IsBoundForWizard() const;

    // 1 (no connection) without the export; 4 is connected.
    std::uint16_t GetStatusConnection() const;

    // Downloads the league list into `folder`; on 0 `folder` names the file.
    std::uint16_t GetLeaguesList(QString& folder) const;
    // Downloads a league with the subscription mark into `folder`; on 0
    // `folder` is followed by the extracted file name.
    std::uint16_t GetLeagueSubscribeFromName(const std::string& idName, QString& folder) const;
    // The same without the subscription mark.
    std::uint16_t GetLeagueFromName(const std::string& idName, QString& folder) const;
    // The window the progress message 1124 goes to; null for none.
    void SetWndHandle(QWidget* window) const;
    // Why the last download failed, in the language library's own encoding;
    // empty when it did not fail or the library cannot tell.
    std::string GetFailureText() const;

    // One entry of a download log.
    struct LogEntry {
        std::string text;
        std::string time; // "yyyymmddhhnnss"
        std::uint16_t level = 0;
    };
    // A named log of the library's downloads; 0 when the logs are not bound.
    std::uint16_t SetLogFile(const std::string& name, std::uint16_t levelMask) const;
    int GetLogCount(std::uint16_t log) const;
    LogEntry GetLogEntry(std::uint16_t log, int index) const;
    void RemoveLogFile(std::uint16_t log) const;

private:
    using FolderFunction = void (*)(char**, std::uint16_t*);
    using NameFolderFunction = void (*)(const char*, char**, std::uint16_t*);
    using ExtractFunction = void (*)(const char*, const char*, char**, std::uint16_t*);
    using WindowFunction = void (*)(void*);
    using StatusFunction = void (*)(std::uint16_t*);
    using SetLogFunction = void (*)(const char*, std::uint16_t*);
    using LogLevelFunction = void (*)(std::uint16_t, std::uint16_t);
    using LogCountFunction = void (*)(std::uint16_t, std::uint16_t*);
    using LogEntryFunction = void (*)(std::uint16_t, std::uint16_t, std::uint16_t, char**,
                                      std::uint16_t, char**, std::uint16_t*);
    using RemoveLogFunction = void (*)(std::uint16_t);
    using FailureTextFunction = void (*)(std::uint16_t, char**);

    std::uint16_t GetLeague(NameFolderFunction function, const std::string& idName,
                            QString& folder) const;

    platform::Library library_;
    FolderFunction getLeaguesList_ = nullptr;
    NameFolderFunction getLeagueSubscribeFromName_ = nullptr;
    ExtractFunction extractFile_ = nullptr;
    WindowFunction setWndHandle_ = nullptr;
    NameFolderFunction getLeagueFromName_ = nullptr;
    StatusFunction getStatusConnection_ = nullptr;
    bool bound_ = false;
};
