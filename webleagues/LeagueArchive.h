#pragma once

#include "ReplacedLeagues.h"

#include <cstdint>
#include <optional>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

struct zip;

// The league files that zip archives hold, as the management wizard installs
// them: names a league file may be installed under (hidden ones too), of the
// data library's extension only, each entry, each
// archive and all the archives of one scan within their limits. The scan
// lists them from the archives' directories; a league file is inflated, one
// at a time, only to be read or installed.
namespace leaguearchive {

struct Limits {
    std::int64_t entries;    // entries one archive may hold, whatever their kind
    std::uint64_t entrySize; // bytes of one league file
    std::uint64_t totalSize; // bytes of the league files of all the archives of one scan
};
// No league file comes near 64 MB, no archive of leagues near 4096 entries,
// no folder of archives near 512 MB of leagues.
inline constexpr Limits installLimits{4096, leaguereplacement::leagueFileLimit, 512 * 1024 * 1024};

// A league file of an archive, as the archive's directory describes it.
struct Entry {
    std::uint64_t index = 0;
    QString name;
    std::uint64_t size = 0; // declared
    QDateTime date;         // the entry's own, as the archive keeps it
    std::optional<std::uint32_t> crc; // declared, when the directory gives it
};

struct Listing {
    std::vector<Entry> leagues;
    QStringList tooLarge; // league files declared larger than one league file can be
    // League files under names they may not be installed under: a folder
    // part, a control character, a leading colon, or dot before a dot or a
    // colon.
    QStringList refused;
};

// The archive's league files from its directory, nothing inflated. `scanned`
// counts the bytes that the league files listed so far in the scan declare
// and grows by this archive's. Nothing, and `scanned` unchanged, when the
// archive holds more entries than it may or would bring the scan past its
// total.
std::optional<Listing> ListLeagueFiles(zip* archive, const QString& extension, const Limits& limits,
                                       std::uint64_t& scanned);

enum class Extraction {
    extracted,
    // The archive's entry is no longer the one listed (another name, size or
    // checksum).
    changed,
    // The entry is the one listed, but its data do not inflate to what the
    // directory declares.
    damaged,
    unwritable, // the target could not be written
};

// Inflates the league file straight into `target`, which it replaces once
// complete, and gives the file the entry's date. No file unless extracted.
Extraction ExtractLeagueFile(zip* archive, const Entry& entry, const QString& target);

} // namespace leaguearchive
