#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace platform {

// The sets of files being saved. Each set in progress is noted in a file of
// its own in the user's configuration folder, locked by its saver, from
// before the first of the set's files is made until the last replacement:
// its folder, the temporary name of its record and the names of its
// temporaries. A note nobody holds tells of a set a crash may have cut off,
// which the program's next start finishes, touching only the names noted.
class PendingSetNote {
public:
    // Notes the set, synced before it answers; a set whose note cannot be
    // written is saved all the same, and a crash may then leave its
    // temporaries.
    PendingSetNote(const QString& folder, const QByteArray& recordTemporary,
                   const std::vector<QByteArray>& temporaries);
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

// Finishes the sets of the notes nobody holds, sets that crashes cut off
// (see finishAbandonedSet), then removes those notes.
void finishPendingSets();

} // namespace platform
