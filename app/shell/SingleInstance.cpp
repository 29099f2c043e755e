#include "SingleInstance.h"

#include "ClaimLock.h"
#include "EnvironmentFolders.h"

#include <QLocalServer>
#include <QLocalSocket>

#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int connectTimeoutMs = 1000;
// The second instance waits until the first has handled the message.
constexpr int answerTimeoutMs = 5000;
constexpr char acknowledgement = '1';

QString userName() {
    QString name = qEnvironmentVariable("USER");
    if (name.isEmpty())
        name = QString::number(getuid());
    return name;
}

QString socketName(const QString& programName) {
    return programName + QLatin1Char('-') + userName();
}

// Whether the process at the other end of the connected socket runs as this
// user: only such a one is a running instance.
bool isSameUsers(const QLocalSocket& socket) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    return ::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials,
                        &size) == 0 &&
           credentials.uid == ::geteuid();
}

} // namespace

TSingleInstance::TSingleInstance(const QString& programName, int lockTimeoutMs, QObject* parent)
    : QObject(parent), name_(platform::runtimeSocketPath(socketName(programName))),
      others_(platform::runtimeSocketPaths(socketName(programName))),
      lockTimeoutMs_(lockTimeoutMs) {}

TSingleInstance::~TSingleInstance() = default;

const QByteArray& TSingleInstance::InstanceMessage() {
    static const QByteArray message("brezol-instance\n");
    return message;
}

TSingleInstance::TClaim TSingleInstance::Claim() {
    // No folder of the user's alone to keep the socket in: the program runs
    // without the rule rather than listen where others could answer.
    if (name_.isEmpty())
        return TClaim::WithoutRule;
    // Held from the connection attempts until this process listens, so that a
    // socket is removed only when no running instance answered on it. Every
    // runtime folder another start of the user's could have taken is tried,
    // and its lock held: a start finds the instance, and waits for the claim
    // of a start before it, whichever folder each of them could use.
    TClaimLock claim;
    QStringList locks;
    for (const QString& path : others_)
        locks << path + QStringLiteral(".lock");
    const bool locked = claim.Lock(locks, lockTimeoutMs_);
    QLocalSocket probe;
    for (const QString& path : others_) {
        probe.connectToServer(path);
        if (probe.waitForConnected(connectTimeoutMs) && isSameUsers(probe)) {
            claim.Unlock();
            probe.write(InstanceMessage());
            probe.flush();
            probe.waitForBytesWritten(connectTimeoutMs);
            // Synchronous like the broadcast it stands for: return once handled.
            probe.waitForReadyRead(answerTimeoutMs);
            return TClaim::HandedOver;
        }
        probe.abort();
    }
    // Another start is claiming and no instance answered: whichever socket
    // it makes stays its own.
    if (!locked)
        return TClaim::WithoutRule;
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // No instance of this user's answered: a socket file left by a crashed
    // instance is stale, one another user listens on in the user's folder is
    // passed over. Where it cannot listen at all, no start would find it.
    if (!server_->listen(name_)) {
        QLocalServer::removeServer(name_);
        if (!server_->listen(name_)) {
            delete server_;
            server_ = nullptr;
            return TClaim::WithoutRule;
        }
    }
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket->bytesAvailable() < InstanceMessage().size())
                    return;
                const bool expected = socket->read(InstanceMessage().size()) == InstanceMessage();
                if (expected)
                    emit instanceStarted();
                socket->write(&acknowledgement, 1);
                socket->disconnectFromServer();
            });
        }
    });
    return TClaim::OneInstance;
}
