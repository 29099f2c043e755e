/*
 * Sends a message event straight to the window, then runs pending events and yields the thread, so
 * the splash repaints between start-up steps.
 */
#include "StartupMessage.h"

#include "WindowMessage.h"

#include <QCoreApplication>
#include <QThread>

namespace startup {

void sendAndYield(QObject* window, std::uint32_t message, std::intptr_t wParam,
                  std::intptr_t lParam) {
    if (window) {
        platform::WindowMessage event(message, wParam, lParam);
        QCoreApplication::sendEvent(window, &event);
    }
    // Without an application object there are no events to run.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
    QThread::yieldCurrentThread();
}

} // namespace startup
