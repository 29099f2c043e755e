/*
 * Polls every 20 ms for the active modal widget, records its title and each button's name and
 * text, then answers it with Escape, a click on the named button, or a close. The timer runs as
 * long as the driver lives, so it answers every modal shown meanwhile.
 */
#include "ModalDriver.h"

#include "AppTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

ModalDriver::ModalDriver(const QString& buttonName) {
    ensureApplication();
    // Both the title and the button texts are recorded on every tick that finds a modal, so one
    // dialog can appear more than once.
    QObject::connect(&timer_, &QTimer::timeout, [this, buttonName] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        titles_ << modal->windowTitle();
        for (const auto* button : modal->findChildren<QAbstractButton*>())
            buttonTexts_ << button->objectName() + '=' + button->text();
        // "Escape" is matched before any button lookup and is sent as a key press.
        if (buttonName == QLatin1String("Escape")) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(modal, &escape);
            return;
        }
        auto* button = modal->findChild<QAbstractButton*>(buttonName);
        // An empty name, or one that matches no button, closes the widget instead.
        if (button && !buttonName.isEmpty())
            button->click();
        else
            modal->close();
    });
    // Started in the constructor, so the driver must exist before the modal loop begins.
    timer_.start(20);
}

void ensureApplication() {
    apptest::ensureGuiApplication();
}
