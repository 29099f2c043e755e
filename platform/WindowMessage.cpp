/*
 * Delivers numbered window messages as WindowMessage events, either queued for the window's event
 * loop or handled at once; a null window drops the message.
 */
#include "WindowMessage.h"

#include <QCoreApplication>

namespace platform {

void postWindowMessage(QObject* window, std::uint32_t message, std::intptr_t wParam,
                       std::intptr_t lParam) {
    if (window)
        QCoreApplication::postEvent(window, new WindowMessage(message, wParam, lParam));
}

void sendWindowMessage(QObject* window, std::uint32_t message, std::intptr_t wParam,
                       std::intptr_t lParam) {
    if (!window)
        return;
    // A sent event is handled before sendEvent returns, so an object on the stack is enough.
    WindowMessage event(message, wParam, lParam);
    QCoreApplication::sendEvent(window, &event);
}

} // namespace platform
