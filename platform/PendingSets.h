#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// The folders where the user's sets of files are being saved. Each set in
// progress is noted in a file of its own in the user's configuration folder,
// locked by its saver, from before the first of the set's replacements until
// the last one: a note nobody holds names a folder where a crash may have cut
// a set off, which the program's next start finishes.
class PendingSetNote {
public:
    // Notes the folder, synced before it answers; a note that cannot be
    // written leaves the set to the next save or import in its folder.
    explicit PendingSetNote(const QString& folder);
    // Unlocks the note; it stays unless the set was done.
    ~PendingSetNote();
    PendingSetNote(const PendingSetNote&) = delete;
    PendingSetNote& operator=(const PendingSetNote&) = delete;

    // The set is complete: the note goes.
    void done();

private:
    int notes_ = -1;
    int note_ = -1;
    QByteArray name_;
};

// Finishes the sets that crashes cut off in the folders of the notes nobody
// holds (see removeStaleTemporaries), then removes those notes.
void finishPendingSets();

} // namespace platform
