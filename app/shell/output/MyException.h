#pragma once

#include <cstdint>
#include <exception>

// Writes every error that reaches the application's error handler to the
// trace; such errors are shown to nobody.
class TMyException {
public:
    void Log(const std::exception& error) const;
    void TraceError(const std::exception& error) const;

private:
    // Context values of the records; nothing in the program sets them.
    std::int32_t context_[3] = {0, 0, 0};
};
