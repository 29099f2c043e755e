#pragma once

#include <QTimer>

// Past the limit every modal window still up fails the test and is closed, so
// that a wait for an answer nobody gives cannot hang the run.
class ModalTimeLimit {
public:
    explicit ModalTimeLimit(int seconds);

private:
    QTimer timer_;
};
