#pragma once

#include <QStringList>

// The program's main routine: creates the process-wide objects, ends when a
// required library is missing or another instance runs, else shows the main
// window and runs the message loop. A QApplication must exist. Answers the
// process's exit code.
int RunProgram(const QStringList& arguments);
