#pragma once

// What the two stand-in libraries share: the export marker, the log of their
// events and the "nothing found" answers of the services the program calls.
#include <cstdint>

#define STANDIN_EXPORT extern "C" __attribute__((visibility("default")))

// Appends "<library> <event>" to the file named by the environment variable
// BREZOL_STANDIN_LOG; nothing when it is not set.
void logEvent(const char* event);

// A 16-bit "no" or "none" through the caller's address, when there is one.
void answerZero(std::uint16_t* target);
// An empty text in the caller's buffer, or through the caller's pointer.
void answerEmpty(char* buffer);
void answerEmpty(char** buffer);
