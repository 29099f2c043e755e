#pragma once

#include <cstdint>
#include <QEvent>

class QObject;

namespace platform {

// A numbered window message (1124, 2024, ...) carried to a window as a Qt
// custom event. The event type is one fixed number, the same in every module,
// so that a window can recognise messages from any library by type() and
// read them with a static_cast.
class WindowMessage : public QEvent {
public:
    static constexpr QEvent::Type eventType = static_cast<QEvent::Type>(QEvent::User + 1);

    WindowMessage(std::uint32_t message, std::intptr_t wParam, std::intptr_t lParam)
        : QEvent(eventType), message_(message), wParam_(wParam), lParam_(lParam) {}

    std::uint32_t message() const { return message_; }
    std::intptr_t wParam() const { return wParam_; }
    std::intptr_t lParam() const { return lParam_; }

private:
    std::uint32_t message_;
    std::intptr_t wParam_;
    std::intptr_t lParam_;
};

// Posts the message to the window; a null window means no message.
void postWindowMessage(QObject* window, std::uint32_t message, std::intptr_t wParam,
                       std::intptr_t lParam);
// Delivers the message to the window before returning; a null window means
// no message.
void sendWindowMessage(QObject* window, std::uint32_t message, std::intptr_t wParam,
                       std::intptr_t lParam);

} // namespace platform
