#include "shell/BrezolApplication.h"
#include "shell/ProgramEntry.h"

#include <QCoreApplication>

int main(int argc, char* argv[]) {
    // A question about the program's folders needs no window (run.sh asks it).
    if (argc == 2 && IsFolderQuestion(argv[1])) {
        QCoreApplication application(argc, argv);
        return AnswerFolderQuestion(argv[1]);
    }
    TBrezolApplication application(argc, argv);
    return RunProgram(QApplication::arguments());
}
