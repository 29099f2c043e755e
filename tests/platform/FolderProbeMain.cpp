#include "ProgramFolder.h"

#include <cstdio>

// Prints the program folder as this program sees it.
int main() {
    std::puts(platform::programFolder().toLocal8Bit().constData());
    return 0;
}
