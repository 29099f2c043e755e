#include "WhenOnScreen.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// Watches the native window for its first exposure, then hands the action to
// the event loop, so that the expose event paints the window first.
class ExposeWatch : public QObject {
public:
    ExposeWatch(QWindow& window, std::function<void()> action)
        : QObject(&window), window_(window), action_(std::move(action)) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Expose && window_.isExposed()) {
            window_.removeEventFilter(this);
            QTimer::singleShot(0, &window_, std::move(action_));
            deleteLater();
        }
        return false;
    }

private:
    QWindow& window_;
    std::function<void()> action_;
};

} // namespace

void RunWhenOnScreen(QWidget& window, std::function<void()> action) {
    QWindow* handle = window.windowHandle();
    if (!handle || handle->isExposed() || window.isMinimized()) {
        QTimer::singleShot(0, &window, std::move(action));
        return;
    }
    new ExposeWatch(*handle, std::move(action));
}
