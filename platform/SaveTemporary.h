#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// The temporary files a save makes beside its target. Their names are short,
// so that a target of the longest legal name still has a temporary, and of one
// pattern (".brz" and six letters or digits), so that those a crash left
// behind can be found and removed. A save holds an exclusive lock on its
// temporary while it lives; a temporary nobody locks is stale.

// A fresh temporary name; not yet checked against the folder.
QByteArray newTemporaryName();

// Creates a named temporary in the open folder, locked, writable, and answers
// its descriptor (-1 with errno on failure) with its name in `name`.
int createNamedTemporary(int folder, QByteArray& name);

// Removes the stale temporaries of the open folder, and of the named one.
void removeStaleTemporaries(int folder);
void removeStaleTemporaries(const QString& folder);

} // namespace platform
