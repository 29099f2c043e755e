#include "WatchedFifo.h"

#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

namespace {

// The FIFO's name, once it is made: the watch of its opens needs it there.
QByteArray madeFifo(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    EXPECT_EQ(::mkfifo(name.constData(), 0600), 0) << path.toStdString();
    return name;
}

} // namespace

WatchedFifo::WatchedFifo(const QString& path) : path_(madeFifo(path)), opens_(path, IN_OPEN) {
    // A writer's open without waiting succeeds only while a reader holds the FIFO.
    writer_ = std::thread([this] {
        while (!done_) {
            const int writer = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0) {
                waitedOn_ = true;
                ::close(writer);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
}

WatchedFifo::~WatchedFifo() {
    done_ = true;
    writer_.join();
}

bool WatchedFifo::opened() const {
    opened_ = opens_.wasRead() || opened_;
    return opened_;
}

} // namespace testsupport
