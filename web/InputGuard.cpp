/*
 * Blocks user input to every window except an allowed one while the guard lives: the constructor
 * installs it as an application-wide event filter and the destructor removes it. Painting, timers
 * and other non-input events pass, so a caller can keep running processEvents during a long wait.
 */
#include "InputGuard.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

// Mouse moves and hover are not listed, so they still reach every window.
bool isUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace

TInputGuard::TInputGuard(QWidget* allowed, std::function<void()> onCancel)
    : allowed_(allowed), onCancel_(std::move(onCancel)) {
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installEventFilter(this);
}

TInputGuard::~TInputGuard() {
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

void TInputGuard::processEvents() {
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool TInputGuard::isAllowed(QObject* watched) const {
    const auto* widget = qobject_cast<QWidget*>(watched);
    // allowed_ is a QPointer, so once the allowed widget is destroyed nothing is allowed.
    return widget && allowed_ && (widget == allowed_ || allowed_->isAncestorOf(widget));
}

bool TInputGuard::eventFilter(QObject* watched, QEvent* event) {
    if (!isUserInput(event->type()))
        return false;
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        if (onCancel_)
            onCancel_();
        return true;
    }
    // Window-level objects pass events on to their widgets, which decide.
    if (!watched->isWidgetType() && event->type() != QEvent::Shortcut)
        return false;
    return !isAllowed(watched);
}
