#include "ProgramFolder.h"

#include <cstring>

// Writes the program folder as this library sees it into the caller's buffer.
extern "C" __attribute__((visibility("default"))) void ProbeProgramFolder(char* buffer, int size) {
    const QByteArray folder = platform::programFolder().toLocal8Bit();
    std::strncpy(buffer, folder.constData(), std::size_t(size));
    buffer[size - 1] = '\0';
}
