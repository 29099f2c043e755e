/*
 * Watches one path through a non-blocking inotify descriptor and reports whether any of the
 * watched events was queued.
 */
#include "ReadWatch.h"

#include <gtest/gtest.h>
#include <QFile>
#include <unistd.h>

namespace testsupport {

ReadWatch::ReadWatch(const QString& path, std::uint32_t events)
    : watch_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    EXPECT_GE(watch_, 0);
    EXPECT_GE(::inotify_add_watch(watch_, QFile::encodeName(path).constData(), events), 0)
        << path.toStdString();
}

ReadWatch::~ReadWatch() {
    if (watch_ >= 0)
        ::close(watch_);
}

bool ReadWatch::wasRead() const {
    alignas(inotify_event) char events[4096];
    // Reading drains the queue, so a later call sees only newer events; with none queued, the read
    // fails at once and the answer is false.
    return ::read(watch_, events, sizeof events) > 0;
}

} // namespace testsupport
