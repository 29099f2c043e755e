#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

namespace platform {

// The temporary files a save makes beside its target. Their names are short,
// so that a target of the longest legal name still has a temporary, and of one
// pattern (".brz" and six letters or digits). A save holds an exclusive lock
// on its temporary from its making until it is renamed; a temporary nobody
// locks is stale, whatever its age.
//
// The sweep of stale temporaries takes only what the program itself makes:
// the exact names it gives (a temporary's, a set record's, and a league
// built under a temporary's name, "<temporary>.chp", which goes only with the
// companion temporary its builder holds for its whole life), nobody's lock
// on them, and only in the folders the program keeps for itself (the data
// folder): a user's file of a like name, another extension above all, is
// never taken, and neither is anything in a folder the user chose.

// A fresh temporary name; not yet checked against the folder.
QByteArray newTemporaryName();
// A temporary name that no entry of the open folder has now, nor any of
// `chosen`.
QByteArray freeTemporaryName(int folder, const std::vector<QByteArray>& chosen = {});
// Whether a name is of the temporaries' pattern.
bool isTemporaryName(const char* name);
// Whether every byte is an ASCII letter or digit, as in the random part of a
// temporary's name.
bool isLettersAndDigits(QByteArrayView part);

// Creates a named temporary in the open folder, locked, writable, and answers
// its descriptor (-1 with errno on failure) with its name in `name`.
int createNamedTemporary(int folder, QByteArray& name);
// The same under a name chosen beforehand; -1 with EEXIST when it is taken.
int createTemporaryNamed(int folder, const QByteArray& name);

// Opens a regular file of the open folder and takes its lock, which a live
// saver holds: the descriptor, holding the lock, or -1 when the file is gone
// or still held.
int openAbandoned(int folder, const char* name);

// The name of the record of a set of files being saved, made from a
// temporary's name: it lists pairs of temporary and target names, each name
// ended by a zero byte, and exists only once every temporary it lists is
// complete. Its saver locks it while it lives.
QByteArray setRecordName(const QByteArray& temporaryName);

// The name of a league built under a temporary's name, before it takes its
// place: the temporary's name and ".chp". Its builder makes the temporary of
// that name first and holds it until the league is gone.
QByteArray builtFileName(const QByteArray& temporaryName);
// The temporary's name a name of that form is made from; empty for any other
// name.
QByteArray builtFileTemporary(const char* name);

// Finishes a set whose saver is gone, in the open folder: when its record
// (of `recordTemporary`) is complete, every temporary it lists, of
// `temporaries`, replaces its target; then the record and every temporary of
// the set nobody holds go.
void finishAbandonedSet(int folder, const QByteArray& recordTemporary,
                        const std::vector<QByteArray>& temporaries);

// Sweeps the stale temporaries of a folder the program keeps for itself (the
// data folder), open or named: a stale set record is finished first, its
// temporaries still there replacing their targets, then the record goes; a
// league built under a temporary's name goes with its companion temporary
// once nobody holds that; then the temporaries nobody holds.
void removeStaleTemporaries(int folder);
void removeStaleTemporaries(const QString& folder);

} // namespace platform
