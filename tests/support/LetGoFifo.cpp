/*
 * The constructor makes the FIFO and starts a thread that, every 20 ms until the destructor sets
 * done_ and joins it, opens the FIFO for writing and closes it again, releasing any reader blocked
 * in open and recording the success in opened_.
 */
#include "LetGoFifo.h"

#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

LetGoFifo::LetGoFifo(const QString& path) {
    const QByteArray fifo = QFile::encodeName(path);
    EXPECT_EQ(::mkfifo(fifo.constData(), 0600), 0) << fifo.constData();
    // A writer's open without waiting succeeds only while a reader holds the FIFO.
    watchdog_ = std::thread([this, fifo] {
        while (!done_) {
            const int writer = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0) {
                opened_ = true;
                ::close(writer);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
}

LetGoFifo::~LetGoFifo() {
    done_ = true;
    watchdog_.join();
}

} // namespace testsupport
