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

namespace platform {
namespace {

constexpr char prefix[] = ".brz";
constexpr char setSuffix[] = ".set";
constexpr char builtSuffix[] = ".chp";
// Far more than the names of any set.
constexpr qsizetype largestSetRecord = 1 << 20;
constexpr std::size_t prefixLength = sizeof(prefix) - 1;
constexpr std::size_t randomLength = 6;
constexpr std::size_t nameLength = prefixLength + randomLength;
constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int attempts = 100;

// The temporary's name `name` begins with when the rest is `suffix`; empty
// for any other name.
QByteArray temporaryBefore(const char* name, const char* suffix) {
    const std::size_t length = std::strlen(name);
    if (length != nameLength + std::strlen(suffix) || std::strcmp(name + nameLength, suffix) != 0)
        return {};
    QByteArray temporary(name, qsizetype(nameLength));
    return isTemporaryName(temporary.constData()) ? temporary : QByteArray();
}

// A target a record may name: a plain name of the folder.
bool isPlainName(const QByteArray& name) {
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/');
}

// Opens a stale file of the folder, locked, when the name still leads to it
// once the lock is taken (its saver may have removed it meanwhile, and a new
// file of the name be another's); -1 otherwise.
int openStale(int folder, const QByteArray& name) {
    const int fd = openAbandoned(folder, name.constData());
    if (fd >= 0 && !namesOpenFile(folder, name, fd)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Completes the set of a record whose saver is gone: every temporary it
// lists that `isOfTheSet` takes replaces its target (one already renamed is
// no longer there).
template <typename Taken> void finishIfStale(int folder, const QByteArray& name, Taken isOfTheSet) {
    const int fd = openStale(folder, name);
    if (fd < 0)
        return;
    const QList<QByteArray> names = readAtMost(fd, largestSetRecord).split('\0');
    for (qsizetype i = 0; i + 1 < names.size(); i += 2) {
        if (isOfTheSet(names[i]) && isPlainName(names[i + 1]))
            ::renameat(folder, names[i].constData(), folder, names[i + 1].constData());
    }
    ::fsync(folder);
    ::unlinkat(folder, name.constData(), 0);
    ::close(fd);
}

void removeIfStale(int folder, const QByteArray& name) {
    const int fd = openStale(folder, name);
    if (fd < 0)
        return;
    ::unlinkat(folder, name.constData(), 0);
    ::close(fd);
}

// Removes a league built under a temporary's name once nobody holds its
// companion temporary, then the companion.
void removeBuiltIfStale(int folder, const QByteArray& built, const QByteArray& companion) {
    const int fd = openStale(folder, companion);
    if (fd < 0)
        return;
    ::unlinkat(folder, built.constData(), 0);
    ::unlinkat(folder, companion.constData(), 0);
    ::close(fd);
}

} // namespace

bool isTemporaryName(const char* name) {
    return std::strncmp(name, prefix, prefixLength) == 0 && std::strlen(name) == nameLength &&
           isLettersAndDigits(name + prefixLength);
}

bool isLettersAndDigits(QByteArrayView part) {
    return std::all_of(part.begin(), part.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

QByteArray setRecordName(const QByteArray& temporaryName) {
    return temporaryName + setSuffix;
}

QByteArray builtFileName(const QByteArray& temporaryName) {
    return temporaryName + builtSuffix;
}

QByteArray builtFileTemporary(const char* name) {
    return temporaryBefore(name, builtSuffix);
}

QByteArray newTemporaryName() {
    QByteArray name(prefix);
    for (std::size_t i = 0; i < randomLength; ++i)
        name += letters[QRandomGenerator::global()->bounded(int(sizeof(letters) - 1))];
    return name;
}

QByteArray freeTemporaryName(int folder, const std::vector<QByteArray>& chosen) {
    for (;;) {
        QByteArray name = newTemporaryName();
        struct stat status {};
        if (std::find(chosen.begin(), chosen.end(), name) == chosen.end() &&
            ::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0 &&
            errno == ENOENT)
            return name;
    }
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

int createTemporaryNamed(int folder, const QByteArray& name) {
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const int fd = ::openat(folder, name.constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0)
            return -1;
        // A sweep may have taken the new file for a stale one before the
        // lock was on it; the name then no longer leads to this file.
        if (::flock(fd, LOCK_EX) == 0 && namesOpenFile(folder, name, fd))
            return fd;
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

int createNamedTemporary(int folder, QByteArray& name) {
    for (int attempt = 0; attempt < attempts; ++attempt) {
        name = newTemporaryName();
        const int fd = createTemporaryNamed(folder, name);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST)
            break;
    }
    name.clear();
    return -1;
}

void finishAbandonedSet(int folder, const QByteArray& recordTemporary,
                        const std::vector<QByteArray>& temporaries) {
    finishIfStale(folder, setRecordName(recordTemporary), [&](const QByteArray& name) {
        return std::find(temporaries.begin(), temporaries.end(), name) != temporaries.end();
    });
    for (const QByteArray& temporary : temporaries)
        removeIfStale(folder, temporary);
    removeIfStale(folder, recordTemporary);
}

void removeStaleTemporaries(int folder) {
    std::vector<QByteArray> records, built, temporaries;
    for (const QByteArray& name : entryNames(folder)) {
        if (isTemporaryName(name.constData()))
            temporaries.push_back(name);
        else if (!temporaryBefore(name.constData(), setSuffix).isEmpty())
            records.push_back(name);
        else if (!builtFileTemporary(name.constData()).isEmpty())
            built.push_back(name);
    }
    // The records first: the temporaries they list are part of a saved set.
    for (const QByteArray& record : records)
        finishIfStale(folder, record,
                      [](const QByteArray& name) { return isTemporaryName(name.constData()); });
    // Then the leagues built, before their companions go as stale temporaries.
    for (const QByteArray& league : built)
        removeBuiltIfStale(folder, league, builtFileTemporary(league.constData()));
    for (const QByteArray& temporary : temporaries)
        removeIfStale(folder, temporary);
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
