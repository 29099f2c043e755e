#pragma once

#include <QString>

namespace testsupport {

// Makes, under `base`, nested folders named in Greek (two bytes a letter),
// each name shorter than the system's limit for one, so that the deepest
// folder's path takes exactly `bytes` bytes; answers that path, without a
// final slash. `bytes` must leave room for at least one folder under base.
QString makeDeepFolder(const QString& base, int bytes);

// A name of `bytes` bytes in Greek, with a one-byte letter in front when
// `bytes` is odd.
QString greekName(int bytes);

} // namespace testsupport
