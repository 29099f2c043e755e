/*
 * Starts the window dump tool as a Qt application, offscreen unless a platform is chosen, sets the
 * program folder, then hands the arguments after the program name to Run.
 */
#include "ProgramFolder.h"
#include "shell/factory/WindowKinds.h"
#include "WindowDump.h"

#include <QApplication>

#include <iostream>

int main(int argc, char* argv[]) {
    // Headless unless a platform is chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    platform::setProgramFolder(QStringLiteral(WINDOWDUMP_PROGRAM_DIR));
    return windowdump::Run(QApplication::arguments().mid(1), CWindowKinds::Program(), std::cerr);
}
