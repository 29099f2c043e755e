#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

// Keeps the program to one running instance per user. The first instance
// listens on a local socket named after the program and the user; a later
// one connects, sends the one instance message and ends. The socket and its
// lock file live in the user's runtime folder, a folder of the user's alone,
// and only the user may connect to it; a socket another user listens on is
// no running instance. Where no such folder can be had, every start runs.
class TSingleInstance : public QObject {
    Q_OBJECT
public:
    // The socket is named after the program and the user's login name.
    explicit TSingleInstance(const QString& programName, QObject* parent = nullptr);
    ~TSingleInstance() override;

    // False when another instance of the user's already listens: the message
    // was handed to it, and this process should end. True when this process is now the one
    // instance.
    bool Claim();
    const QString& ServerName() const { return name_; }

    // The one message an instance sends; any other data is ignored.
    static const QByteArray& InstanceMessage();

signals:
    // Another instance was started.
    void instanceStarted();

private:
    QString name_;
    QLocalServer* server_ = nullptr;
};
