#include "LeagueArchive.h"

#include "AtomicFile.h"
#include "SafeFileName.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <zip.h>

namespace leaguearchive {

namespace {

// Reads one entry, at most `limit` bytes whatever the archive declares;
// nothing when it is longer or cannot be read.
std::optional<QByteArray> readEntry(zip_t* zip, zip_uint64_t index, zip_uint64_t limit) {
    zip_stat_t stat;
    if (zip_stat_index(zip, index, 0, &stat) != 0 ||
        ((stat.valid & ZIP_STAT_SIZE) && stat.size > limit))
        return std::nullopt;
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen_index(zip, index, 0),
                                                                  zip_fclose);
    if (!entry)
        return std::nullopt;
    QByteArray bytes;
    char block[64 * 1024];
    zip_int64_t read = 0;
    while ((read = zip_fread(entry.get(), block, sizeof block)) > 0) {
        if (zip_uint64_t(bytes.size() + read) > limit)
            return std::nullopt;
        bytes.append(block, qsizetype(read));
    }
    return read == 0 ? std::optional<QByteArray>(std::move(bytes)) : std::nullopt;
}

} // namespace

int ExtractLeagueFiles(zip* archive, const QString& extension, const QDir& work,
                       const Limits& limits) {
    const zip_int64_t entries = zip_get_num_entries(archive, 0);
    if (entries > limits.entries)
        return -1;
    QStringList written;
    zip_uint64_t total = 0;
    for (zip_int64_t i = 0; i < entries; ++i) {
        const char* stored = zip_get_name(archive, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        const QString entry = stored ? QString::fromUtf8(stored) : QString();
        // Only league files under a plain name: no folder part, no "..".
        if (!entry.endsWith(extension, Qt::CaseSensitive) || !platform::isSafeFileName(entry))
            continue;
        const zip_uint64_t room = limits.totalSize - total;
        const auto bytes = readEntry(archive, zip_uint64_t(i), std::min(limits.entrySize, room));
        if (!bytes && room < limits.entrySize) {
            // The archive passed its total: what it gave is taken back.
            for (const QString& path : written)
                QFile::remove(path);
            return -1;
        }
        if (!bytes || !platform::saveFileAtomically(work.filePath(entry), *bytes))
            continue;
        total += zip_uint64_t(bytes->size());
        written << work.filePath(entry);
    }
    return int(written.size());
}

} // namespace leaguearchive
