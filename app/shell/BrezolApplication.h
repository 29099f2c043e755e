#pragma once

#include "output/MyException.h"

#include <QApplication>

// The program's application object. An error that escapes an event handler
// goes to the exception logger and the event counts as not handled; the
// program goes on, as it would after any handler that did nothing.
class TBrezolApplication : public QApplication {
public:
    TBrezolApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    TMyException logger_;
};
