#pragma once

#include <functional>
#include <QApplication>
#include <QTimer>
#include <QWidget>

// Acts on the next modal dialog once it is up, as a user would; acted() tells
// whether a dialog showed at all.
class ModalDriver {
public:
    explicit ModalDriver(std::function<void(QWidget*)> action) : action_(std::move(action)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog || !dialog->isVisible())
                return;
            timer_.stop();
            acted_ = true;
            action_(dialog);
        });
        timer_.start(10);
    }
    bool acted() const { return acted_; }

private:
    std::function<void(QWidget*)> action_;
    QTimer timer_;
    bool acted_ = false;
};

// Clicks the named button of the dialog.
void click(QWidget* dialog, const char* buttonName);
// Closes the dialog as its OK (accept) or as Escape does.
void closeDialog(QWidget* dialog, bool accept);
