#include "PendingSets.h"

#include "AtomicFile.h"
#include "FolderEntries.h"
#include "IniFile.h"
#include "RegularFile.h"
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

// The notes are kept only in a folder of their own: a link in its place,
// which may lead to any folder, is neither read nor written through.
int openNotesFolder() {
    return ::open(QFile::encodeName(notesFolder()).constData(),
                  O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// A note names its folder by its absolute path, as it was written: anything
// else, a relative path above all, would lead the start to other folders.
bool isNotedFolder(const QByteArray& note) {
    return note.size() <= largestNote && note.startsWith('/') && !note.contains('\0');
}

// Removes a note unless its name no longer leads to the file that was read.
void removeNote(int notes, const QByteArray& name, int note) {
    if (namesOpenFile(notes, name, note))
        ::unlinkat(notes, name.constData(), 0);
}

} // namespace

PendingSetNote::PendingSetNote(const QString& folder) {
    if (!QDir().mkpath(notesFolder()))
        return;
    notes_ = openNotesFolder();
    if (notes_ < 0)
        return;
    note_ = createNamedTemporary(notes_, name_);
    if (note_ >= 0 && writeAll(note_, QFile::encodeName(QDir(folder).absolutePath())) &&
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
    const int notes = openNotesFolder();
    if (notes < 0)
        return;
    // Only files of the notes' own pattern are notes; openAbandoned takes
    // regular files alone, never through a link.
    for (const QByteArray& name : entryNames(notes)) {
        if (!isTemporaryName(name.constData()))
            continue;
        const int note = openAbandoned(notes, name.constData());
        if (note < 0)
            continue;
        const QByteArray folder = readAtMost(note, largestNote + 1);
        if (isNotedFolder(folder))
            removeStaleTemporaries(QFile::decodeName(folder));
        removeNote(notes, name, note);
        ::close(note);
    }
    ::close(notes);
}

} // namespace platform
