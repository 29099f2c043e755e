/*
 * Does nothing until the limit passes; a single shot then starts a 100 ms check that fails the
 * test for any modal window up and rejects or closes it.
 */
#include "ModalTimeLimit.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>

ModalTimeLimit::ModalTimeLimit(int seconds) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        struck_ = true;
        ADD_FAILURE() << "a modal window stayed up: " << modal->metaObject()->className();
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    });
    QTimer::singleShot(seconds * 1000, &timer_, [this] { timer_.start(100); });
}
