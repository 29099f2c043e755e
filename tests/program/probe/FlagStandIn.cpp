// A flag library that logs its start and stop and has no flag at all.
#include "StandIn.h"

#include <cstdint>

using Word = std::uint16_t;

// Start writes one "Start" line through logEvent; the pointer and the three texts are ignored.
STANDIN_EXPORT void Start(void*, const char*, const char*, const char*) {
    logEvent("Start");
}

STANDIN_EXPORT void Stop() {
    logEvent("Stop");
}

// SearchFlags does nothing, so the folder, extension and description below stay empty texts.
STANDIN_EXPORT void SearchFlags() {}

// The folder text is emptied through the caller's pointer, and only when both the pointer and the
// buffer it holds are non-null.
STANDIN_EXPORT void GetFlagFolderName(char** folder) {
    answerEmpty(folder);
}

STANDIN_EXPORT void GetFileExtName(char** extension) {
    answerEmpty(extension);
}

STANDIN_EXPORT void GetFileExtDescr(char** description) {
    answerEmpty(description);
}

STANDIN_EXPORT void GetCopyright(const char*, char* text) {
    answerEmpty(text);
}

// A zero animation count goes with GetAnimation, which answers only "no" through ok and leaves the
// name buffer and the size as they were.
STANDIN_EXPORT void GetNumberAnimation(const char*, Word* count) {
    answerZero(count);
}

STANDIN_EXPORT void GetAnimation(const char*, Word, char*, Word*, Word* ok) {
    answerZero(ok);
}

// Creating, modifying, setting and loading a flag have no effect, so later queries still find
// nothing.
STANDIN_EXPORT void CreateFlag(const char*, const char*, Word) {}

STANDIN_EXPORT void ModifyTransparentFlag(const char*, Word) {}

STANDIN_EXPORT void SetFlag(const char*, const char*) {}

STANDIN_EXPORT void LoadFlag(const char*) {}
