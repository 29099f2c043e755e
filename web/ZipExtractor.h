#pragma once

#include <cstdint>
#include <functional>
#include <QString>
#include <string>

// Unzips the archives the server sends, each holding exactly one file of the
// kind the download expects. The file lands in the target folder under its
// stored name only when that name is a safe file name (platform/SafeFileName)
// of that kind, and never a library or program file, so that an archive can
// never write elsewhere, hide a file, plant code the program would load or
// run, or replace one of its definition or settings files. An entry that
// declares more than `sizeLimit` bytes is refused unread; the others are
// inflated block by block straight into the file, at most `sizeLimit` bytes
// and no more than they declare, and replace an old file of the same name
// atomically.
class TZipExtractor {
public:
    using Log = std::function<void(const std::string& text, std::uint16_t level)>;

    enum class Kind {
        league,     // a league file, ".chp"
        flag,       // a flag file, ".fgc"
        blazon,     // a blazon file, ".ecu"
        leagueList, // the league list, ".ini" or ".txt"
        serverList, // one of the server's lists, ".ini"
        any,        // any data file that is not a program file
    };
    static constexpr std::int64_t sizeLimit = 64 * 1024 * 1024;

    explicit TZipExtractor(Log log) : log_(std::move(log)) {}

    // Extracts the archive's one file into the folder; true with the file's
    // stored name in `name`.
    bool unzip(const QString& folder, const QString& archive, Kind kind, QString& name) const;

    static bool isAcceptedName(const QString& name, Kind kind);

private:
    Log log_;
};
