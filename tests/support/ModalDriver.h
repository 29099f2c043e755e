#pragma once

#include <functional>
#include <QApplication>
#include <QTimer>
#include <QWidget>

// Acts on the next modal dialog once it is up, as a user would; acted() tells
// whether a dialog showed at all. Given an object name, it waits for the
// dialog of that name and lets others pass.
class ModalDriver {
public:
    explicit ModalDriver(std::function<void(QWidget*)> action, QString name = {})
        : action_(std::move(action)) {
        QObject::connect(&timer_, &QTimer::timeout, [this, name] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog || !dialog->isVisible() ||
                (!name.isEmpty() && dialog->objectName() != name))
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
