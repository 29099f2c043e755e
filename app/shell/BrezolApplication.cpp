/*
 * Wraps event delivery so exceptions from handlers are logged instead of leaving the event loop.
 */
#include "BrezolApplication.h"

#include <stdexcept>

TBrezolApplication::TBrezolApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TBrezolApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        logger_.Log(error);
    } catch (...) {
        logger_.Log(std::runtime_error("unknown error"));
    }
    // Reached only after an exception was logged.
    return false;
}
