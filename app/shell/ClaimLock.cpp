/*
 * Holds single-instance locks as open file descriptors, each with an exclusive flock; Unlock or
 * destruction closes them and releases the locks.
 */
#include "ClaimLock.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

constexpr int retryMs = 10;

} // namespace

TClaimLock::~TClaimLock() {
    Unlock();
}

bool TClaimLock::Lock(const QStringList& paths, int timeoutMs) {
    // One deadline for all the files together; a timeout of 0 still tries each lock once.
    const QDeadlineTimer deadline(timeoutMs);
    for (const QString& path : paths) {
        const int descriptor = ::open(QFile::encodeName(path).constData(),
                                      O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (descriptor < 0)
            return false;
        // Stored before locking, so on a failure the files already locked stay held and open until
        // Unlock or destruction.
        descriptors_.push_back(descriptor);
        while (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            // A busy lock or an interrupted call retries every 10 ms until the deadline; any other
            // error fails at once.
            if ((errno != EWOULDBLOCK && errno != EINTR) || deadline.hasExpired())
                return false;
            QThread::msleep(retryMs);
        }
    }
    return true;
}

void TClaimLock::Unlock() {
    for (const int descriptor : descriptors_)
        ::close(descriptor);
    descriptors_.clear();
}
