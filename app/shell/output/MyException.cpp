/*
 * Logs an error as a trace message and as four binary trace records of module 17.
 */
#include "MyException.h"

#include "binding/Trace.h"

#include <string>

namespace {

constexpr std::uint16_t errorModule = 17;

} // namespace

void TMyException::Log(const std::exception& error) const {
    TraceMessage(std::to_string(context_[0]) + " - " + std::to_string(context_[1]) + " - " +
                 std::to_string(context_[2]) + " - " + error.what());
    TraceError(error);
}

void TMyException::TraceError(const std::exception& error) const {
    CTrace* trace = globalTrace();
    if (!trace)
        return;
    // Records 1 to 3 each carry one context value in two bytes, and record 4 carries the message.
    // For example, 300 gives bytes 1 and 44, and -1 gives 0 and 255.
    for (std::uint16_t i = 1; i <= 3; ++i) {
        const std::int32_t value = context_[i - 1];
        // Two bytes: the value divided by 256 (toward zero), then its low byte.
        const std::uint8_t data[2] = {static_cast<std::uint8_t>(value / 256),
                                      static_cast<std::uint8_t>(value & 0xFF)};
        trace->AddTrace(0, errorModule, 1, 9, i, 2, data);
    }
    const std::string message = error.what();
    // The length is cast to 16 bits, so a message longer than 65535 bytes wraps its length.
    trace->AddTrace(0, errorModule, 1, 9, 4, static_cast<std::uint16_t>(message.size()),
                    message.data());
}
