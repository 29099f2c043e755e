#pragma once

#include <QString>

namespace testsupport {

// The program folder of the build (every deliverable and data file): the one
// BREZOL_PROGRAM_DIR names, else the build's bin/ beside the folder of this
// test program; without either the test fails, naming what is missing. And
// the folder of the test fixtures kept in the source tree.
QString programDir();
QString fixturePath(const QString& relative);

} // namespace testsupport
