#pragma once

#include "Library.h"

#include <cstdint>
#include <string>

// Binds the optional outside trace library "trace.dll". While it is present
// and accepted, every part of the program hands it small binary records;
// without it every trace is dropped.
class CTrace {
public:
    // Loads the library from the program folder and has it write to the
    // program folder + the trace name.
    explicit CTrace(const std::string& traceName);

    // Module numbers of the program's writers.
    static constexpr std::uint16_t MessageModule = 254;

    void AddTrace(std::uint16_t first, std::uint16_t module, std::uint16_t number1,
                  std::uint16_t number2, std::uint16_t number3, std::uint16_t length,
                  const void* data) const;
    // The text with one zero byte after it.
    void AddTraceString(std::uint16_t first, std::uint16_t module, std::uint16_t number1,
                        std::uint16_t number2, std::uint16_t number3,
                        const std::string& text) const;
    void AddMessage(const std::string& text) const;
    // As answered at creation; all 0 when the library was not loaded.
    void GetLibraryVersion(std::uint16_t& major, std::uint16_t& minor,
                           std::uint16_t& release) const;
    bool IsValid() const { return valid_; }

private:
    using AddTraceFunction = void (*)(std::uint16_t, std::uint16_t, std::uint16_t, std::uint16_t,
                                      std::uint16_t, std::uint16_t, const std::uint8_t*);

    platform::Library library_;
    std::uint16_t major_ = 0;
    std::uint16_t minor_ = 0;
    std::uint16_t release_ = 0;
    bool valid_ = false;
    AddTraceFunction addTrace_ = nullptr;
};

// The program's one trace object, set by the program entry before any binding
// exists; null means traces are dropped.
CTrace* globalTrace();
void setGlobalTrace(CTrace* trace);

// CTrace::AddMessage on the global trace object, when there is one.
void TraceMessage(const std::string& text);
