/*
 * Creates the application once, with a static argument list that outlives it, since QApplication
 * keeps references to argc and argv.
 */
#include "TestApplication.h"

#include <QApplication>

namespace testsupport {

void ensureGuiApplication() {
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "brezol_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

} // namespace testsupport
