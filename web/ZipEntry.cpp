#include "ZipEntry.h"

#include <algorithm>
#include <array>
#include <memory>
#include <QIODevice>

namespace zipentry {

namespace {

constexpr std::size_t blockSize = 64 * 1024;

} // namespace

Outcome inflate(zip_t* archive, zip_uint64_t index, QIODevice& device, zip_uint64_t limit) {
    zip_stat_t stat;
    if (zip_stat_index(archive, index, 0, &stat) != 0)
        return Outcome::unreadable;
    if (stat.valid & ZIP_STAT_SIZE) {
        if (stat.size > limit)
            return Outcome::tooLarge;
        limit = stat.size;
    }
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(
        zip_fopen_index(archive, index, 0), zip_fclose);
    if (!entry)
        return Outcome::unreadable;
    std::array<char, blockSize> block;
    zip_uint64_t total = 0;
    for (;;) {
        const zip_int64_t read = zip_fread(entry.get(), block.data(), block.size());
        if (read < 0)
            return Outcome::unreadable;
        if (read == 0)
            return Outcome::written;
        total += zip_uint64_t(read);
        if (total > limit)
            return Outcome::tooLarge;
        if (device.write(block.data(), read) != read)
            return Outcome::unreadable;
    }
}

} // namespace zipentry
