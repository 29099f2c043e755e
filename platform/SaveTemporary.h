#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace platform {

// The temporary files a save makes beside its target. Their names are short,
// so that a target of the longest legal name still has a temporary, and of one
// pattern (".brz" and six letters or digits), so that those a crash left
// behind can be found and removed. A save holds an exclusive lock on its
// temporary from its making until it is renamed; a temporary nobody locks is
// stale, whatever its age.

// A fresh temporary name; not yet checked against the folder.
QByteArray newTemporaryName();
// Whether a name is of the temporaries' pattern.
bool isTemporaryName(const char* name);
// Whether a name is a temporary's followed by an extension (".chp"): the name
// of a file built by a library that completes every name with its extension,
// before the file takes its place. Swept as the temporaries are.
bool isTemporaryNameWithExtension(const char* name);
// Whether every byte is an ASCII letter or digit, as in the random part of a
// temporary's name.
bool isLettersAndDigits(QByteArrayView part);

// Creates a named temporary in the open folder, locked, writable, and answers
// its descriptor (-1 with errno on failure) with its name in `name`.
int createNamedTemporary(int folder, QByteArray& name);

// Opens a regular file of the open folder and takes its lock, which a live
// saver holds: the descriptor, holding the lock, or -1 when the file is gone
// or still held.
int openAbandoned(int folder, const char* name);

// The name of the record of a set of files being saved, made from a
// temporary's name: it lists pairs of temporary and target names, each name
// ended by a zero byte, and exists only once every temporary it lists is
// complete. Its saver locks it while it lives.
QByteArray setRecordName(const QByteArray& temporaryName);

// Removes the stale temporaries of the open folder, and of the named one,
// those with an extension included.
// A stale set record is finished first: its temporaries still there replace
// their targets, then the record goes.
void removeStaleTemporaries(int folder);
void removeStaleTemporaries(const QString& folder);

} // namespace platform
