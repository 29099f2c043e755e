#pragma once

#include <QString>
#include <QStringList>
#include <QTimer>

// Presses, from a timer, the button of that name in each modal widget that
// becomes active, and keeps the window titles and button texts it saw.
// "Escape" presses that key; an empty name closes the widget.
class ModalDriver {
public:
    explicit ModalDriver(const QString& buttonName);

    QStringList titles() const { return titles_; }
    QStringList buttonTexts() const { return buttonTexts_; }

private:
    QTimer timer_;
    QStringList titles_;
    QStringList buttonTexts_;
};

// The process's QApplication, offscreen, made on first use.
void ensureApplication();
