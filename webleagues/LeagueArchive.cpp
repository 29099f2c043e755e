/*
 * Lists a zip archive's league files from its directory and extracts them one at a time.
 * ListLeagueFiles sorts each entry with the extension into accepted, refused or too large, and
 * adds accepted sizes to the scan's running total. ExtractLeagueFile takes an Entry from such a
 * listing and first checks that the archive still holds it at that index. It then inflates the
 * entry into a file that only appears once complete.
 */
#include "LeagueArchive.h"

#include "SafeFileName.h"
#include "ZipEntry.h"

#include <QSaveFile>
#include <zip.h>

namespace leaguearchive {

std::optional<Listing> ListLeagueFiles(zip* archive, const QString& extension, const Limits& limits,
                                       std::uint64_t& scanned) {
    // A negative count from a failed read leaves the loop empty and yields an empty listing.
    const zip_int64_t entries = zip_get_num_entries(archive, 0);
    if (entries > limits.entries)
        return std::nullopt;
    Listing listing;
    // The work is done on a copy, so `scanned` stays unchanged if the limit is passed midway.
    // Example: scanned at 500 MB plus a 13 MB league exceeds 512 MB and returns nothing. Refused
    // and too-large entries add nothing to the total.
    std::uint64_t total = scanned;
    for (zip_int64_t i = 0; i < entries; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive, zip_uint64_t(i), ZIP_FL_ENC_GUESS, &stat) != 0 ||
            !(stat.valid & ZIP_STAT_NAME) || !(stat.valid & ZIP_STAT_SIZE))
            continue;
        const QString name = QString::fromUtf8(stat.name);
        if (!name.endsWith(extension, Qt::CaseSensitive))
            continue;
        // Only league files under a plain name: no folder part, no "..".
        if (!platform::isInstallName(name)) {
            listing.refused << name;
            continue;
        }
        if (stat.size > limits.entrySize) {
            listing.tooLarge << name;
            continue;
        }
        total += stat.size;
        if (total > limits.totalSize)
            return std::nullopt;
        listing.leagues.push_back({zip_uint64_t(i), name, stat.size,
                                   (stat.valid & ZIP_STAT_MTIME)
                                       ? QDateTime::fromSecsSinceEpoch(stat.mtime)
                                       : QDateTime(),
                                   (stat.valid & ZIP_STAT_CRC)
                                       ? std::optional<std::uint32_t>(stat.crc)
                                       : std::nullopt});
    }
    scanned = total;
    return listing;
}

namespace {

// Whether the archive's entry at the listed index is still the one listed:
// an archive replaced since its listing may hold another file there.
bool isListed(zip* archive, const Entry& entry) {
    zip_stat_t stat;
    return zip_stat_index(archive, entry.index, ZIP_FL_ENC_GUESS, &stat) == 0 &&
           (stat.valid & ZIP_STAT_NAME) && QString::fromUtf8(stat.name) == entry.name &&
           (stat.valid & ZIP_STAT_SIZE) && stat.size == entry.size &&
           (!entry.crc || ((stat.valid & ZIP_STAT_CRC) && stat.crc == *entry.crc));
}

} // namespace

Extraction ExtractLeagueFile(zip* archive, const Entry& entry, const QString& target) {
    if (!isListed(archive, entry))
        return Extraction::changed;
    // QSaveFile writes to a temporary file and discards it unless commit() succeeds, so every
    // early return leaves `target` as it was.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        return Extraction::unwritable;
    const zipentry::Outcome outcome = zipentry::inflate(archive, entry.index, file, entry.size);
    // The inflation reports a refused write as an unreadable entry.
    if (file.error() != QFileDevice::NoError)
        return Extraction::unwritable;
    if (outcome != zipentry::Outcome::written)
        return Extraction::damaged;
    // The data is flushed before the date is set, so no later buffered write changes the
    // modification time again.
    if (!file.flush())
        return Extraction::unwritable;
    if (entry.date.isValid())
        file.setFileTime(entry.date, QFileDevice::FileModificationTime);
    return file.commit() ? Extraction::extracted : Extraction::unwritable;
}

} // namespace leaguearchive
