/*
 * Starts an Xvfb server on construction and stops it on destruction. name_ is set only after the
 * server reports a display number, so it stays empty when Xvfb is not found, fails to start or
 * never answers.
 */
#include "VirtualDisplay.h"

#include <QStandardPaths>

namespace testsupport {

namespace {

constexpr int startMilliseconds = 20000;

} // namespace

VirtualDisplay::VirtualDisplay() {
    const QString server = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (server.isEmpty())
        return;
    // The server takes the first free display and writes its number on its
    // standard output once it accepts clients.
    server_.setStandardErrorFile(QProcess::nullDevice());
    server_.start(server,
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                   QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                   QStringLiteral("1024x768x24")});
    // Waits in rounds of up to 20 seconds until a whole line is there. The loop also ends as soon
    // as a round passes with no new output.
    while (!server_.canReadLine() && server_.waitForReadyRead(startMilliseconds)) {
    }
    bool number = false;
    const int display = server_.readLine().trimmed().toInt(&number);
    if (number)
        name_ = QStringLiteral(":%1").arg(display);
}

VirtualDisplay::~VirtualDisplay() {
    if (server_.state() == QProcess::NotRunning)
        return;
    server_.terminate();
    if (!server_.waitForFinished(startMilliseconds)) {
        server_.kill();
        server_.waitForFinished();
    }
}

} // namespace testsupport
