/*
 * Opens archives only through a descriptor of a regular file, and inflates one entry in 64 KiB
 * blocks against a byte limit.
 */
#include "ZipEntry.h"

#include "RegularFile.h"

#include <algorithm>
#include <array>
#include <QIODevice>
#include <unistd.h>

namespace zipentry {

namespace {

constexpr std::size_t blockSize = 64 * 1024;

} // namespace

Archive openRegularArchive(const QString& path, bool* notRegular) {
    // A missing path counts as not regular too, as its status tells.
    platform::ReadFailure failure;
    const bool regular = platform::isRegularFile(path);
    const int descriptor = regular ? platform::openRegularDescriptor(path, &failure) : -1;
    if (notRegular)
        *notRegular = !regular || failure.refusal == platform::ReadRefusal::NotRegular;
    int error = 0;
    // libzip takes the descriptor only when it opens the archive.
    zip_t* archive = descriptor < 0 ? nullptr : zip_fdopen(descriptor, ZIP_RDONLY, &error);
    if (descriptor >= 0 && !archive)
        ::close(descriptor);
    // A null archive gives an empty pointer, so its deleter zip_discard is never called.
    return Archive(archive, zip_discard);
}

Outcome inflate(zip_t* archive, zip_uint64_t index, QIODevice& device, zip_uint64_t limit) {
    zip_stat_t stat;
    if (zip_stat_index(archive, index, 0, &stat) != 0)
        return Outcome::unreadable;
    if (stat.valid & ZIP_STAT_SIZE) {
        if (stat.size > limit)
            return Outcome::tooLarge;
        // The limit shrinks to the declared size, so an entry that brings more than it declared is
        // refused too: 1000 declared against a limit of 5000 stops once the total passes 1000.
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
