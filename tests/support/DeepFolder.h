#pragma once

#include <QString>

namespace testsupport {

// Makes, under `base`, nested folders named in Greek (two bytes a letter),
// each name shorter than the system's limit for one, so that the deepest
// folder's path takes exactly `bytes` bytes; answers that path, without a
// final slash. Under a base that leaves no room for a folder in `bytes` (a
// long temporary folder), the path is the base and one folder of 59 bytes,
// longer than asked still.
QString makeDeepFolder(const QString& base, int bytes);

// A name of `bytes` bytes in Greek, with a one-byte letter in front when
// `bytes` is odd.
QString greekName(int bytes);

} // namespace testsupport
