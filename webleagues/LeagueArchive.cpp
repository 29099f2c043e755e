#include "LeagueArchive.h"

#include "SafeFileName.h"
#include "ZipEntry.h"

#include <QSaveFile>
#include <zip.h>

namespace leaguearchive {

std::optional<Listing> ListLeagueFiles(zip* archive, const QString& extension, const Limits& limits,
                                       std::uint64_t& scanned) {
    const zip_int64_t entries = zip_get_num_entries(archive, 0);
    if (entries > limits.entries)
        return std::nullopt;
    Listing listing;
    std::uint64_t total = scanned;
    for (zip_int64_t i = 0; i < entries; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive, zip_uint64_t(i), ZIP_FL_ENC_GUESS, &stat) != 0 ||
            !(stat.valid & ZIP_STAT_NAME) || !(stat.valid & ZIP_STAT_SIZE))
            continue;
        const QString name = QString::fromUtf8(stat.name);
        // Only league files under a plain name: no folder part, no "..".
        if (!name.endsWith(extension, Qt::CaseSensitive) || !platform::isSafeFileName(name))
            continue;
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
                                       : QDateTime()});
    }
    scanned = total;
    return listing;
}

bool ExtractLeagueFile(zip* archive, const Entry& entry, const QString& target) {
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) ||
        zipentry::inflate(archive, entry.index, file, entry.size) != zipentry::Outcome::written ||
        !file.flush())
        return false;
    if (entry.date.isValid())
        file.setFileTime(entry.date, QFileDevice::FileModificationTime);
    return file.commit();
}

} // namespace leaguearchive
