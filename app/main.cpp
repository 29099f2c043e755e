#include "shell/BrezolApplication.h"
#include "shell/ProgramEntry.h"

int main(int argc, char* argv[]) {
    TBrezolApplication application(argc, argv);
    return RunProgram(QApplication::arguments());
}
