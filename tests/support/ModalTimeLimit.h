#pragma once

#include <QTimer>

// Past the limit every modal window still up fails the test and is closed, so
// that a wait for an answer nobody gives cannot hang the run.
class ModalTimeLimit {
public:
    explicit ModalTimeLimit(int seconds);
    // Whether it had to close a window.
    bool struck() const { return struck_; }

private:
    QTimer timer_;
    bool struck_ = false;
};
