#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;

// Keeps the program to one running instance per user. The first instance
// listens on a local socket named after the program and the user; a later
// one connects, sends the one instance message and ends. The socket and its
// lock file live in the user's runtime folder, a folder of the user's alone,
// and only the user may connect to it; a later start looks for it in every
// runtime folder a start of the user's could have taken; a socket another user listens on is
// no running instance. Where no such folder can be had, or where the claim's
// lock stays held by another start, the start runs without the rule.
class TSingleInstance : public QObject {
    Q_OBJECT
public:
    enum class TClaim {
        // This process listens as the one instance.
        OneInstance,
        // Another instance of the user's listens: the message was handed to
        // it, and this process should end.
        HandedOver,
        // This process runs, but neither listens nor takes another's socket.
        WithoutRule,
    };

    // How long a start waits for the claims of the starts before it.
    static constexpr int claimLockTimeoutMs = 30000;

    // The socket is named after the program and the user's login name.
    explicit TSingleInstance(const QString& programName, int lockTimeoutMs = claimLockTimeoutMs,
                             QObject* parent = nullptr);
    ~TSingleInstance() override;

    TClaim Claim();
    const QString& ServerName() const { return name_; }

    // The one message an instance sends; any other data is ignored.
    static const QByteArray& InstanceMessage();

signals:
    // Another instance was started.
    void instanceStarted();

private:
    QString name_;
    // The socket's paths in every runtime folder of the user's, name_ among them.
    QStringList others_;
    int lockTimeoutMs_;
    QLocalServer* server_ = nullptr;
};
