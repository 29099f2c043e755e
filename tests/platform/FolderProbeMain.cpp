#include "Library.h"
#include "ProgramFolder.h"
#include "RegularFile.h"

#include <cstdio>

// Prints the program folder as this program sees it. Given a file, then
// prints the program folder as the library FolderProbe of that folder sees
// it, loaded by the name the program would use, and the file as the
// regular-file gate reads it, or why it refused it.
int main(int argc, char** argv) {
    std::puts(platform::programFolder().toLocal8Bit().constData());
    if (argc < 2)
        return 0;
    const platform::Library library(QStringLiteral("folderprobe.dll"));
    const auto probe = library.function<void (*)(char*, int)>("ProbeProgramFolder");
    char folder[4096] = {};
    if (probe)
        probe(folder, int(sizeof(folder)));
    std::puts(probe ? folder : library.errorString().toLocal8Bit().constData());
    platform::ReadFailure failure;
    const std::optional<QByteArray> bytes = platform::readRegularFile(argv[1], 1024, &failure);
    std::puts(bytes ? bytes->constData() : failure.message.toLocal8Bit().constData());
    return 0;
}
