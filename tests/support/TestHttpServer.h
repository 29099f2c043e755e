#pragma once

#include <atomic>
#include <mutex>
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <thread>

namespace testsupport {

// A small HTTP server on 127.0.0.1 for network tests, answering in its own
// thread. Each path (without its query) has a scripted reply; a route named
// with the query's first parameter ("/a.php?id=x") answers before the path's;
// an unknown path answers 404. Every request is logged so that tests can check what was asked.
class TestHttpServer {
public:
    enum class Behaviour {
        Normal,
        DropConnection, // reads the request and closes without a reply
        SlowBody,       // sends the body in small pieces with pauses
        NeverAnswer,    // reads the request and holds the connection until the client leaves
        Endless,        // sends the body over and over, with no length, until the client leaves
    };
    struct Route {
        int status = 200;
        QByteArray body;
        Behaviour behaviour = Behaviour::Normal;
        int failures = 0; // answers `failureStatus` this many times first
        int failureStatus = 500;
        int pieceSize = 64; // for SlowBody
        int pauseMilliseconds = 20;
    };
    struct Request {
        QByteArray target; // path and query, as sent
        QByteArray head;   // request line and headers
    };

    TestHttpServer();
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    // "http://127.0.0.1:<port>/"
    QString baseUrl() const;
    void setRoute(const QByteArray& path, const Route& route);
    QList<Request> requests() const;
    int requestCount(const QByteArray& path) const;

private:
    void run();
    void answer(int connection);
    bool hasRoute(const QByteArray& key) const;
    Route takeReply(const QByteArray& path);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex lock_;
    QMap<QByteArray, Route> routes_;
    QList<Request> requests_;
    std::thread thread_;
};

} // namespace testsupport
