#include "ZipEntry.h"

#include "RegularFile.h"

#include <algorithm>
#include <array>
#include <fcntl.h>
#include <QFile>
#include <QIODevice>
#include <sys/stat.h>
#include <unistd.h>

namespace zipentry {

namespace {

constexpr std::size_t blockSize = 64 * 1024;

// A descriptor open for reading on the regular file `path`, or -1. Its
// status is read before the open, so that no device is opened, and on the
// descriptor, so that the file checked is the file read.
int openRegularDescriptor(const QString& path, bool& notRegular) {
    notRegular = !platform::isRegularFile(path);
    if (notRegular)
        return -1;
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0)
        return -1;
    struct stat status {};
    notRegular = ::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode);
    if (notRegular) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

} // namespace

Archive openRegularArchive(const QString& path, bool* notRegular) {
    bool refused = false;
    const int descriptor = openRegularDescriptor(path, refused);
    if (notRegular)
        *notRegular = refused;
    int error = 0;
    // libzip takes the descriptor only when it opens the archive.
    zip_t* archive = descriptor < 0 ? nullptr : zip_fdopen(descriptor, ZIP_RDONLY, &error);
    if (descriptor >= 0 && !archive)
        ::close(descriptor);
    return Archive(archive, zip_discard);
}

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
