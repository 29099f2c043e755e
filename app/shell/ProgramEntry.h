#pragma once

#include <QStringList>

// The program's main routine: creates the process-wide objects, ends when a
// required library is missing or another instance runs, else shows the main
// window and runs the message loop. A QApplication must exist. Answers the
// process's exit code.
int RunProgram(const QStringList& arguments);

// "--data-folder" and "--css-folder": the folder the program takes for its
// leagues, or for the style sheets of its HTML pages, by the rule it follows
// at its start (the settings' folder when it is one, else the desktop's
// documents folder, in its language, + "Brezolant"). The answer is written to
// the standard output as the file system's bytes, with a line end. Where that
// would be in a home or documents folder whose name is no UTF-8, nothing is
// made: the folder is named on the standard error and the answer fails.
bool IsFolderQuestion(const char* argument);
int AnswerFolderQuestion(const char* argument);
