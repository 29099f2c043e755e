#pragma once

#include <cstdint>
#include <QString>

class QDir;
struct zip;

// The league files a zip archive holds, as the management wizard installs
// them: plain names of the data library's extension only, each entry and
// the archive as a whole within their limits.
namespace leaguearchive {

struct Limits {
    std::int64_t entries;    // entries the archive may hold, whatever their kind
    std::uint64_t entrySize; // bytes of one league file
    std::uint64_t totalSize; // bytes of all its league files together
};
// No league file comes near 64 MB, no archive of leagues near 4096 entries
// or 512 MB.
inline constexpr Limits installLimits{4096, 64 * 1024 * 1024, 512 * 1024 * 1024};

// Extracts the archive's league files into `work`: their count, or -1 when
// the archive passes its limits, in which case none of its files is kept.
// An entry that cannot be read or is larger than one league file is left out.
int ExtractLeagueFiles(zip* archive, const QString& extension, const QDir& work,
                       const Limits& limits);

} // namespace leaguearchive
