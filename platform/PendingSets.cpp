#include "PendingSets.h"

#include "AtomicFile.h"
#include "FolderEntries.h"
#include "IniFile.h"
#include "RegularFile.h"
#include "SaveTemporary.h"

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <QDir>
#include <QFile>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

// Far longer than any folder name.
constexpr qsizetype largestNote = 1 << 16;

// The notes' folder beside the files of the program's settings keys, and its name.
QString settingsFolder() {
    const QString key = IniFile::settingsKeyFile(QStringLiteral("Brezolant/PendingSets"));
    return key.left(key.lastIndexOf(u'/'));
}
constexpr char notesName[] = "PendingSets";
// When something else stands under that name, the notes go to a folder of the
// program's own made beside it, of this name and six letters or digits.
constexpr char ownPrefix[] = "PendingSets.";
constexpr qsizetype ownRandomLength = 6;

bool isOwnFolderName(const QByteArray& name) {
    return name.size() == qsizetype(sizeof ownPrefix - 1) + ownRandomLength &&
           name.startsWith(ownPrefix) && isLettersAndDigits(name.mid(sizeof ownPrefix - 1));
}

// The notes are kept only in folders of their own: a link in their place,
// which may lead to any folder, is neither read nor written through.
int openFolder(int parent, const char* name) {
    return ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

int openSettingsFolder() {
    return ::open(QFile::encodeName(settingsFolder()).constData(),
                  O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// The names of the folders of the program's own.
std::vector<QByteArray> ownFolderNames(int settings) {
    std::vector<QByteArray> names = entryNames(settings);
    std::erase_if(names, [](const QByteArray& name) { return !isOwnFolderName(name); });
    return names;
}

// The folder a new note goes to: the named one, made when missing, else one
// of the program's own, made private when none is there yet.
int openNotesFolderForWriting() {
    if (!QDir().mkpath(settingsFolder()))
        return -1;
    const int settings = openSettingsFolder();
    if (settings < 0)
        return -1;
    ::mkdirat(settings, notesName, 0700);
    int notes = openFolder(settings, notesName);
    if (notes < 0) {
        for (const QByteArray& name : ownFolderNames(settings))
            if (notes < 0)
                notes = openFolder(settings, name.constData());
    }
    if (notes < 0) {
        const QByteArray folder = QFile::encodeName(settingsFolder()) + '/';
        QByteArray own = folder + ownPrefix + QByteArray(ownRandomLength, 'X');
        if (::mkdtemp(own.data()))
            notes = openFolder(settings, own.sliced(folder.size()).constData());
    }
    ::close(settings);
    return notes;
}

// A set as its note tells it: the folder by its absolute path, as it was
// written (anything else, a relative path above all, would lead the start to
// other folders), then the temporary names of its record and its files.
struct NotedSet {
    QByteArray folder;
    QByteArray recordTemporary;
    std::vector<QByteArray> temporaries;
};

// The set a note tells; nothing for a note of any other form.
std::optional<NotedSet> notedSet(const QByteArray& note) {
    const QList<QByteArray> parts = note.split('\0');
    if (note.size() > largestNote || parts.size() < 2 || !parts[0].startsWith('/'))
        return std::nullopt;
    NotedSet set{parts[0], parts[1], {}};
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (!isTemporaryName(parts[i].constData()))
            return std::nullopt;
        if (i > 1)
            set.temporaries.push_back(parts[i]);
    }
    return set;
}

void finishSet(const NotedSet& set) {
    const int folder = ::open(set.folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    finishAbandonedSet(folder, set.recordTemporary, set.temporaries);
    ::close(folder);
}

// Removes a note unless its name no longer leads to the file that was read.
void removeNote(int notes, const QByteArray& name, int note) {
    if (namesOpenFile(notes, name, note))
        ::unlinkat(notes, name.constData(), 0);
}

// Finishes the sets of the notes nobody holds in the open folder, then
// removes those notes. Only files of the notes' own pattern are notes;
// openAbandoned takes regular files alone, never through a link.
void finishNotes(int notes) {
    for (const QByteArray& name : entryNames(notes)) {
        if (!isTemporaryName(name.constData()))
            continue;
        const int note = openAbandoned(notes, name.constData());
        if (note < 0)
            continue;
        if (const std::optional<NotedSet> set = notedSet(readAtMost(note, largestNote + 1)))
            finishSet(*set);
        removeNote(notes, name, note);
        ::close(note);
    }
}

} // namespace

PendingSetNote::PendingSetNote(const QString& folder, const QByteArray& recordTemporary,
                               const std::vector<QByteArray>& temporaries) {
    notes_ = openNotesFolderForWriting();
    if (notes_ < 0)
        return;
    QByteArray note = QFile::encodeName(QDir(folder).absolutePath()) + '\0' + recordTemporary;
    for (const QByteArray& temporary : temporaries)
        note += '\0' + temporary;
    note_ = createNamedTemporary(notes_, name_);
    if (note_ >= 0 && writeAll(note_, note) && ::fsync(note_) == 0 &&
        (::fsync(notes_) == 0 || errno == EINVAL))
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
    const int settings = openSettingsFolder();
    if (settings < 0)
        return;
    std::vector<QByteArray> folders = ownFolderNames(settings);
    folders.insert(folders.begin(), notesName);
    for (const QByteArray& name : folders) {
        const int notes = openFolder(settings, name.constData());
        if (notes < 0)
            continue;
        finishNotes(notes);
        ::close(notes);
    }
    ::close(settings);
}

} // namespace platform
