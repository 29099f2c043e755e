// A blazon library that logs its start and stop and knows no blazon file.
#include "StandIn.h"

#include <cstdint>

using Handle = std::uint32_t;
using Word = std::uint16_t;

// Start writes one "Start" line through logEvent and ignores both text arguments.
STANDIN_EXPORT void Start(const char*, const char*) {
    logEvent("Start");
}

// Stop writes one "Stop" line through logEvent.
STANDIN_EXPORT void Stop() {
    logEvent("Stop");
}

// Setting a size has no effect, so nothing the program sets changes what the other functions
// answer.
STANDIN_EXPORT void SetSizeBlazon(Handle, Word, Word) {}

// SetFileName writes 0 to ok when the caller gives it, and never writes through the handle
// pointer, so the handle keeps whatever the caller put there.
STANDIN_EXPORT void SetFileName(const char*, Word, const char*, const char*, Word, Word, Handle*,
                                Word* ok) {
    answerZero(ok);
}

// The buffer that file points at is emptied only when both file and *file are non-null.
STANDIN_EXPORT void GetFileName(Handle, char** file) {
    answerEmpty(file);
}

STANDIN_EXPORT void LoadFile(Handle, Word* ok) {
    answerZero(ok);
}

STANDIN_EXPORT void FreeFile(Handle) {}

// SaveFile returns 0 for every handle.
STANDIN_EXPORT Word SaveFile(Handle) {
    return 0;
}

// A count of 0 means the caller never sees a blazon, so CheckBlazon and GetBlazon answer "no" as
// well.
STANDIN_EXPORT void GetNumberBlazons(Handle, Word* count) {
    answerZero(count);
}

STANDIN_EXPORT void CheckBlazon(Handle, Word, Word* present) {
    answerZero(present);
}

// Only ok is answered: the text pointer and the size are left as the caller set them.
STANDIN_EXPORT void GetBlazon(Handle, Word, Word* ok, char**, Word*) {
    answerZero(ok);
}

STANDIN_EXPORT void SetBlazon(Handle, Word, const char*, Word) {}

STANDIN_EXPORT void RemoveBlazon(Handle, Word) {}

STANDIN_EXPORT void GetBitmapFileName(char**, Word* ok) {
    answerZero(ok);
}
