#include "TestPaths.h"

#include <QDir>

namespace testsupport {

QString programDir() { return qEnvironmentVariable("BREZOL_PROGRAM_DIR"); }

QString fixturePath(const QString& relative) {
    return QDir(QStringLiteral(BREZOL_TEST_FIXTURE_DIR)).filePath(relative);
}

} // namespace testsupport
