#include "PendingSets.h"

#include "IniFile.h"
#include "SaveTemporary.h"

#include <cerrno>
#include <fcntl.h>
#include <QDir>
#include <QFile>
#include <unistd.h>

namespace platform {
namespace {

// Far longer than any folder name.
constexpr qsizetype largestNote = 1 << 16;

// A folder beside the files of the program's settings keys.
QString notesFolder() {
    const QString key = IniFile::settingsKeyFile(QStringLiteral("Brezolant/PendingSets"));
    return key.left(key.lastIndexOf(u'.'));
}

int openFolder(const QString& path) {
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// The contents of an open file, up to one byte beyond the largest note.
QByteArray readNote(int fd) {
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return QByteArray();
    return file.read(largestNote + 1);
}

bool writeNote(int fd, const QByteArray& bytes) {
    QFile file;
    return file.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle) &&
           file.write(bytes) == bytes.size() && file.flush();
}

} // namespace

PendingSetNote::PendingSetNote(const QString& folder) {
    if (!QDir().mkpath(notesFolder()))
        return;
    notes_ = openFolder(notesFolder());
    if (notes_ < 0)
        return;
    note_ = createNamedTemporary(notes_, name_);
    if (note_ >= 0 && writeNote(note_, QFile::encodeName(QDir(folder).absolutePath())) &&
        ::fsync(note_) == 0 && (::fsync(notes_) == 0 || errno == EINVAL))
        return;
    done();
}

PendingSetNote::~PendingSetNote() {
    if (note_ >= 0)
        ::close(note_);
    if (notes_ >= 0)
        ::close(notes_);
}

void PendingSetNote::done() {
    if (note_ >= 0 && !name_.isEmpty())
        ::unlinkat(notes_, name_.constData(), 0);
    name_.clear();
}

void finishPendingSets() {
    const int notes = openFolder(notesFolder());
    if (notes < 0)
        return;
    for (const QString& entry : QDir(notesFolder()).entryList(QDir::Files | QDir::Hidden)) {
        const QByteArray name = QFile::encodeName(entry);
        const int note = openAbandoned(notes, name.constData());
        if (note < 0)
            continue;
        const QByteArray folder = readNote(note);
        if (folder.size() <= largestNote)
            removeStaleTemporaries(QFile::decodeName(folder));
        ::unlinkat(notes, name.constData(), 0);
        ::close(note);
    }
    ::close(notes);
}

} // namespace platform
