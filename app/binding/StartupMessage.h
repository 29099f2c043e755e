#pragma once

#include <cstdint>

class QObject;

// Start-up progress messages: 2025 announces a step by its language text
// number, 2024 moves the progress bar. The sender lets pending messages run
// after each one so that the splash keeps painting.
namespace startup {

constexpr std::uint32_t StepMessage = 2025;
constexpr std::uint32_t ProgressMessage = 2024;

// A null window means no message; pending messages run all the same.
void sendAndYield(QObject* window, std::uint32_t message, std::intptr_t wParam,
                  std::intptr_t lParam);

} // namespace startup
