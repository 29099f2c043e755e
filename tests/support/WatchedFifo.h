#pragma once

#include "ReadWatch.h"

#include <atomic>
#include <QByteArray>
#include <QString>
#include <thread>

namespace testsupport {

// A FIFO nobody writes to, made at the path. While the object lives, a
// reader whose open waits on it is let go (a writer opens and closes it), so
// that a test fails rather than hangs: waitedOn() tells it happened.
// opened() tells whether anyone opened it at all, by an open that does not
// wait as well (inotify's open events).
class WatchedFifo {
public:
    explicit WatchedFifo(const QString& path);
    ~WatchedFifo();
    WatchedFifo(const WatchedFifo&) = delete;
    WatchedFifo& operator=(const WatchedFifo&) = delete;

    bool opened() const;
    bool waitedOn() const { return waitedOn_; }

private:
    QByteArray path_;
    ReadWatch opens_;
    mutable bool opened_ = false;
    std::atomic<bool> done_{false};
    std::atomic<bool> waitedOn_{false};
    std::thread writer_;
};

} // namespace testsupport
