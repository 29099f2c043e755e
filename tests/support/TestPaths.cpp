#include "TestPaths.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>

namespace testsupport {

// Named by the test runner; a test program run by hand finds the build's own
// beside the folder of the test programs (build/tests and build/bin).
QString programDir() {
    if (qEnvironmentVariableIsSet("BREZOL_PROGRAM_DIR"))
        return qEnvironmentVariable("BREZOL_PROGRAM_DIR");
    const QString beside =
        QDir::cleanPath(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() +
                        QStringLiteral("/../bin"));
    if (QFileInfo(beside + QStringLiteral("/brezol")).isExecutable())
        return beside;
    ADD_FAILURE() << "No program folder: BREZOL_PROGRAM_DIR is unset, and " << beside.toStdString()
                  << " holds no program brezol.";
    return {};
}

QString fixturePath(const QString& relative) {
    return QDir(QStringLiteral(BREZOL_TEST_FIXTURE_DIR)).filePath(relative);
}

} // namespace testsupport
