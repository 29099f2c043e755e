#include "KilledChild.h"

#include <csignal>
#include <QFile>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

QString textOfAKilledChild(const std::function<QString()>& work) {
    int pipe[2];
    if (::pipe(pipe) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        const QByteArray text = QFile::encodeName(work());
        (void)!::write(pipe[1], text.constData(), std::size_t(text.size()));
        ::raise(SIGKILL);
    }
    ::close(pipe[1]);
    char text[4096] = {};
    const ssize_t got = child > 0 ? ::read(pipe[0], text, sizeof(text) - 1) : -1;
    ::close(pipe[0]);
    int status = 0;
    if (child > 0)
        ::waitpid(child, &status, 0);
    return got > 0 && WIFSIGNALED(status) ? QFile::decodeName(text) : QString();
}

} // namespace testsupport
