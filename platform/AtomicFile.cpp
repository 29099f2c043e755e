#include "AtomicFile.h"

#include "PendingSets.h"
#include "ProcFolder.h"
#include "SaveTemporary.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <QFile>
#include <QFileInfo>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// A file descriptor closed with the object.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Permissions of the file being replaced, or the usual ones for a new file;
// a device or FIFO under the name is no file whose mode a file should take.
mode_t permissionsFor(int folder, const QByteArray& name) {
    struct stat status {};
    if (::fstatat(folder, name.constData(), &status, 0) == 0 && S_ISREG(status.st_mode))
        return status.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A file whose owner may not write it is the user's way of keeping it as it
// is: the rename would replace it all the same, so it is refused here.
bool isWriteProtected(int folder, const QByteArray& name) {
    struct stat status {};
    return ::fstatat(folder, name.constData(), &status, 0) == 0 && (status.st_mode & S_IWUSR) == 0;
}

bool fillTemporary(int fd, const QByteArray& bytes, mode_t permissions) {
    return writeAll(fd, bytes) && ::fchmod(fd, permissions) == 0 && ::fsync(fd) == 0;
}

// Gives a complete unnamed temporary a name: the target's own when there is no
// file of that name yet, otherwise a temporary name in `linked`.
bool linkUnnamed(int fd, int folder, const QByteArray& target, QByteArray& linked) {
    const QByteArray self = procFolder() + "/self/fd/" + QByteArray::number(fd);
    if (::linkat(AT_FDCWD, self.constData(), folder, target.constData(), AT_SYMLINK_FOLLOW) == 0)
        return true;
    while (errno == EEXIST) {
        linked = newTemporaryName();
        if (::linkat(AT_FDCWD, self.constData(), folder, linked.constData(), AT_SYMLINK_FOLLOW) ==
            0)
            return true;
    }
    linked.clear();
    return false;
}

// The file systems without unnamed files answer one of these.
bool lacksUnnamedFiles(int error) {
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

enum class Route { UnnamedFirst, NamedOnly };

// An unnamed temporary where the route and the file system allow it
// (`temporary` stays empty), otherwise a named one.
int openTemporary(int folder, Route route, QByteArray& temporary) {
    if (route == Route::UnnamedFirst) {
        const int fd = ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        if (fd >= 0) {
            // Marks it live for the stale-temporary cleanup once it has a name.
            ::flock(fd, LOCK_EX);
            return fd;
        }
        if (!lacksUnnamedFiles(errno))
            return -1;
    }
    return createNamedTemporary(folder, temporary);
}

// Writes a temporary and gives it the target's name; false with errno set,
// leaving no temporary behind.
bool replaceTarget(int folder, const QByteArray& target, const QByteArray& bytes, Route route) {
    if (isWriteProtected(folder, target)) {
        errno = EACCES;
        return false;
    }
    const mode_t permissions = permissionsFor(folder, target);
    QByteArray temporary;
    Descriptor file(openTemporary(folder, route, temporary));
    const bool unnamed = temporary.isEmpty();
    // The temporary is synced, so closing it can lose nothing; it is renamed
    // while still open, its lock telling a cleanup that it is live.
    const bool saved = file.get() >= 0 && fillTemporary(file.get(), bytes, permissions) &&
                       (!unnamed || linkUnnamed(file.get(), folder, target, temporary)) &&
                       (temporary.isEmpty() ||
                        ::renameat(folder, temporary.constData(), folder, target.constData()) == 0);
    if (!saved) {
        const int failure = errno;
        if (!temporary.isEmpty())
            ::unlinkat(folder, temporary.constData(), 0);
        errno = failure;
        return false;
    }
    // A file system that cannot sync folders says so with EINVAL.
    return ::fsync(folder) == 0 || errno == EINVAL;
}

bool save(const QString& path, const QByteArray& bytes, QString* error, Route route) {
    const QFileInfo info(path);
    const Descriptor folder(::open(QFile::encodeName(info.absolutePath()).constData(),
                                   O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const QByteArray target = QFile::encodeName(info.fileName());
    if (folder.get() >= 0 && replaceTarget(folder.get(), target, bytes, route))
        return true;
    // Without /proc an unnamed file cannot be linked in; a named one can.
    if (folder.get() >= 0 && route == Route::UnnamedFirst && errno == ENOENT &&
        replaceTarget(folder.get(), target, bytes, Route::NamedOnly))
        return true;
    const int failure = errno;
    if (error)
        *error = QString::fromLocal8Bit(std::strerror(failure));
    errno = failure;
    return false;
}

// One file of a set, written to its named temporary.
struct PreparedFile {
    QByteArray target;
    QByteArray temporary;
    std::unique_ptr<Descriptor> file;
};

// Writes a file's temporary, of the name chosen for it; false with errno
// set. The temporary stays open, and so locked, until the set is saved.
bool prepare(int folder, const FileToSave& file, const QByteArray& temporary,
             PreparedFile& prepared) {
    prepared.target = QFile::encodeName(QFileInfo(file.path).fileName());
    struct stat status {};
    if (::fstatat(folder, prepared.target.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISDIR(status.st_mode)) {
        // Found now, so that no replacement fails once the first is done.
        errno = EISDIR;
        return false;
    }
    if (isWriteProtected(folder, prepared.target)) {
        errno = EACCES;
        return false;
    }
    const mode_t permissions = permissionsFor(folder, prepared.target);
    prepared.file = std::make_unique<Descriptor>(createTemporaryNamed(folder, temporary));
    if (prepared.file->get() >= 0)
        prepared.temporary = temporary;
    return prepared.file->get() >= 0 &&
           fillTemporary(prepared.file->get(), file.bytes, permissions);
}

// Writes the record of the prepared set under its temporary's name chosen for
// it, then under its final name, complete and synced, kept open and so locked
// in `record`; false with errno set.
bool writeSetRecord(int folder, const std::vector<PreparedFile>& prepared,
                    const QByteArray& temporary, std::unique_ptr<Descriptor>& record,
                    QByteArray& name) {
    QByteArray names;
    for (const PreparedFile& file : prepared)
        names += file.temporary + '\0' + file.target + '\0';
    record = std::make_unique<Descriptor>(createTemporaryNamed(folder, temporary));
    if (record->get() < 0)
        return false;
    name = setRecordName(temporary);
    if (writeAll(record->get(), names) && ::fsync(record->get()) == 0 &&
        ::renameat(folder, temporary.constData(), folder, name.constData()) == 0)
        return true;
    const int failure = errno;
    ::unlinkat(folder, temporary.constData(), 0);
    name.clear();
    errno = failure;
    return false;
}

// Syncs a folder; a file system that cannot sync folders says so with EINVAL.
bool syncFolder(int folder) {
    return ::fsync(folder) == 0 || errno == EINVAL;
}

bool saveSet(int folder, const QString& folderPath, const std::vector<FileToSave>& files) {
    // Every name the set makes is chosen first, so that its note lists them:
    // should the save be cut off, the note stays, and the next start
    // finishes the set or clears its temporaries, and touches nothing else.
    std::vector<QByteArray> temporaries;
    for (std::size_t i = 0; i < files.size(); ++i)
        temporaries.push_back(freeTemporaryName(folder, temporaries));
    const QByteArray recordTemporary = freeTemporaryName(folder, temporaries);
    PendingSetNote note(folderPath, recordTemporary, temporaries);
    std::vector<PreparedFile> prepared(files.size());
    std::unique_ptr<Descriptor> record;
    QByteArray recordName;
    bool ready = true;
    for (std::size_t i = 0; i < files.size() && ready; ++i)
        ready = prepare(folder, files[i], temporaries[i], prepared[i]);
    // The names of the complete temporaries and of the record reach the disk
    // before any old file is replaced.
    ready = ready && writeSetRecord(folder, prepared, recordTemporary, record, recordName) &&
            syncFolder(folder);
    if (!ready) {
        const int failure = errno;
        for (const PreparedFile& file : prepared)
            if (!file.temporary.isEmpty())
                ::unlinkat(folder, file.temporary.constData(), 0);
        if (!recordName.isEmpty())
            ::unlinkat(folder, recordName.constData(), 0);
        note.done();
        errno = failure;
        return false;
    }
    // A replacement that fails keeps the record and the note: the next start
    // or import finishes the set.
    for (const PreparedFile& file : prepared)
        if (::renameat(folder, file.temporary.constData(), folder, file.target.constData()) != 0)
            return false;
    if (!syncFolder(folder))
        return false;
    ::unlinkat(folder, recordName.constData(), 0);
    if (!syncFolder(folder))
        return false;
    note.done();
    return true;
}

} // namespace

bool writeAll(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    std::size_t size = static_cast<std::size_t>(bytes.size());
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool saveFilesAtomically(const std::vector<FileToSave>& files, QString* error) {
    if (files.empty())
        return true;
    const QString folderPath = QFileInfo(files.front().path).absolutePath();
    bool saved = false;
    bool oneFolder = true;
    for (const FileToSave& file : files)
        oneFolder = oneFolder && QFileInfo(file.path).absolutePath() == folderPath;
    if (!oneFolder) {
        errno = EINVAL;
    } else {
        const Descriptor folder(
            ::open(QFile::encodeName(folderPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        saved = folder.get() >= 0 && saveSet(folder.get(), folderPath, files);
    }
    if (!saved && error)
        *error = QString::fromLocal8Bit(std::strerror(errno));
    return saved;
}

bool isWriteProtected(const QString& path) {
    const QFileInfo info(path);
    const Descriptor folder(::open(QFile::encodeName(info.absolutePath()).constData(),
                                   O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return folder.get() >= 0 && isWriteProtected(folder.get(), QFile::encodeName(info.fileName()));
}

bool saveFileAtomically(const QString& path, const QByteArray& bytes, QString* error) {
    return save(path, bytes, error, Route::UnnamedFirst);
}

bool saveFileThroughNamedTemporary(const QString& path, const QByteArray& bytes, QString* error) {
    return save(path, bytes, error, Route::NamedOnly);
}

} // namespace platform
