#pragma once

#include <atomic>
#include <QString>
#include <thread>

namespace testsupport {

// A FIFO nobody writes to, made at `path`. While the object lives, a reader
// that opens it is let go (a writer opens and closes it), so that a test of
// a reader that waits on it fails rather than hangs; opened() tells it
// happened. The FIFO stays when the object ends.
class LetGoFifo {
public:
    explicit LetGoFifo(const QString& path);
    ~LetGoFifo();
    LetGoFifo(const LetGoFifo&) = delete;
    LetGoFifo& operator=(const LetGoFifo&) = delete;

    bool opened() const { return opened_; }

private:
    std::atomic<bool> done_{false};
    std::atomic<bool> opened_{false};
    std::thread watchdog_;
};

} // namespace testsupport
