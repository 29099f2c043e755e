#pragma once

#include <QString>

namespace testsupport {

// The program folder of the build (every deliverable and data file) and the
// folder of the test fixtures kept in the source tree.
QString programDir();
QString fixturePath(const QString& relative);

} // namespace testsupport
