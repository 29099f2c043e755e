#include "SaveTemporary.h"

#include "FolderEntries.h"
#include "RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <QFile>
#include <QRandomGenerator>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

constexpr char prefix[] = ".brz";
constexpr char setSuffix[] = ".set";
constexpr std::size_t setSuffixLength = sizeof(setSuffix) - 1;
// Far more than the names of any set.
constexpr qsizetype largestSetRecord = 1 << 20;
constexpr std::size_t prefixLength = sizeof(prefix) - 1;
constexpr std::size_t randomLength = 6;
constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int attempts = 100;

bool isSetRecordName(const char* name) {
    const std::size_t length = std::strlen(name);
    if (length != prefixLength + randomLength + setSuffixLength ||
        std::strcmp(name + prefixLength + randomLength, setSuffix) != 0)
        return false;
    return isTemporaryName(QByteArray(name, qsizetype(prefixLength + randomLength)).constData());
}

// A target a record may name: a plain name of the folder.
bool isPlainName(const QByteArray& name) {
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/');
}

// Completes the set of a record whose saver is gone: every temporary it
// lists replaces its target (one already renamed is no longer there).
void finishIfStale(int folder, const char* name) {
    const int fd = openAbandoned(folder, name);
    if (fd < 0)
        return;
    const QList<QByteArray> names = readAtMost(fd, largestSetRecord).split('\0');
    for (qsizetype i = 0; i + 1 < names.size(); i += 2) {
        if (isTemporaryName(names[i].constData()) && isPlainName(names[i + 1]))
            ::renameat(folder, names[i].constData(), folder, names[i + 1].constData());
    }
    ::fsync(folder);
    ::unlinkat(folder, name, 0);
    ::close(fd);
}

void removeIfStale(int folder, const char* name) {
    const int fd = openAbandoned(folder, name);
    if (fd < 0)
        return;
    ::unlinkat(folder, name, 0);
    ::close(fd);
}

} // namespace

bool isTemporaryName(const char* name) {
    return std::strncmp(name, prefix, prefixLength) == 0 &&
           std::strlen(name) == prefixLength + randomLength &&
           isLettersAndDigits(name + prefixLength);
}

bool isTemporaryNameWithExtension(const char* name) {
    const std::size_t length = std::strlen(name);
    const std::size_t stem = prefixLength + randomLength;
    return length > stem + 1 && name[stem] == '.' &&
           isTemporaryName(QByteArray(name, qsizetype(stem)).constData()) &&
           isLettersAndDigits(QByteArrayView(name + stem + 1, qsizetype(length - stem - 1)));
}

bool isLettersAndDigits(QByteArrayView part) {
    return std::all_of(part.begin(), part.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

QByteArray setRecordName(const QByteArray& temporaryName) {
    return temporaryName + setSuffix;
}

QByteArray newTemporaryName() {
    QByteArray name(prefix);
    for (std::size_t i = 0; i < randomLength; ++i)
        name += letters[QRandomGenerator::global()->bounded(int(sizeof(letters) - 1))];
    return name;
}

int openAbandoned(int folder, const char* name) {
    const int fd = ::openat(folder, name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return -1;
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return fd;
    ::close(fd);
    return -1;
}

int createNamedTemporary(int folder, QByteArray& name) {
    for (int attempt = 0; attempt < attempts; ++attempt) {
        name = newTemporaryName();
        const int fd = ::openat(folder, name.constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0 && errno != EEXIST)
            break;
        if (fd < 0)
            continue;
        // A cleanup may have taken the new file for a stale one before the
        // lock was on it; the name then no longer leads to this file.
        if (::flock(fd, LOCK_EX) == 0 && namesOpenFile(folder, name, fd))
            return fd;
        ::close(fd);
    }
    name.clear();
    return -1;
}

void removeStaleTemporaries(int folder) {
    std::vector<QByteArray> records, temporaries;
    for (const QByteArray& name : entryNames(folder)) {
        if (isSetRecordName(name.constData()))
            records.push_back(name);
        else if (isTemporaryName(name.constData()) ||
                 isTemporaryNameWithExtension(name.constData()))
            temporaries.push_back(name);
    }
    // The records first: the temporaries they list are part of a saved set.
    for (const QByteArray& record : records)
        finishIfStale(folder, record.constData());
    for (const QByteArray& temporary : temporaries)
        removeIfStale(folder, temporary.constData());
}

void removeStaleTemporaries(const QString& folder) {
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    removeStaleTemporaries(fd);
    ::close(fd);
}

} // namespace platform
