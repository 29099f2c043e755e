#pragma once

#include <functional>
#include <QObject>
#include <QPointer>
#include <QWidget>

class QEvent;

// While it lives, the program's windows keep being painted and their timers
// run, but they take no mouse or key input, so that no second operation
// starts inside the one that waits; only the download window takes input.
// The Escape key asks to cancel the wait.
class TInputGuard : public QObject {
public:
    TInputGuard(QWidget* allowed, std::function<void()> onCancel);
    ~TInputGuard() override;
    TInputGuard(const TInputGuard&) = delete;
    TInputGuard& operator=(const TInputGuard&) = delete;

    // Runs the pending events once; nothing without an application object.
    static void processEvents();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isAllowed(QObject* watched) const;

    QPointer<QWidget> allowed_;
    std::function<void()> onCancel_;
};
