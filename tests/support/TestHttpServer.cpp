/*
 * Runs a loopback HTTP server whose background thread serves one connection at a time: it reads
 * and logs the request, picks a route and writes the scripted reply. The constructor binds to a
 * port chosen by the system and only then starts the thread; the destructor sets stopping_, joins
 * the thread and closes the listener. routes_ and requests_ are shared with the test thread under
 * lock_, and every waiting loop checks stopping_ again at least every 50 ms.
 */
#include "TestHttpServer.h"

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {
namespace {

constexpr int pollMilliseconds = 50;
constexpr int maxHeadSize = 64 * 1024;

// Drops the query: "/a.php?id=x" gives "/a.php"; a target without "?" is returned whole.
QByteArray pathOf(const QByteArray& target) {
    const qsizetype query = target.indexOf('?');
    return query < 0 ? target : target.left(query);
}

// The path with the first parameter of the query: "/a.php?id=x".
QByteArray pathAndFirstParameter(const QByteArray& target) {
    const qsizetype next = target.indexOf('&');
    return next < 0 ? target : target.left(next);
}

// Loops because send may write only part of the bytes; MSG_NOSIGNAL makes a closed peer return an
// error instead of raising SIGPIPE, and an error or zero gives false.
bool sendAll(int connection, const QByteArray& bytes) {
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(connection, bytes.constData() + sent,
                                 static_cast<size_t>(bytes.size() - sent), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += n;
    }
    return true;
}

QByteArray readHead(int connection) {
    QByteArray head;
    char buffer[4096];
    // Stops at the blank line that ends the head, at the size cap, or when the peer closes or
    // fails; any body bytes after the blank line are discarded.
    while (!head.contains("\r\n\r\n") && head.size() < maxHeadSize) {
        const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        head.append(buffer, n);
    }
    return head.left(head.indexOf("\r\n\r\n"));
}

QByteArray reasonOf(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

} // namespace

TestHttpServer::TestHttpServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // Port zero in the zeroed address lets the system choose one, which getsockname then reads
    // back; any failing step throws before the thread exists.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(listener_, 8) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("the test server cannot listen on 127.0.0.1");
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { run(); });
}

TestHttpServer::~TestHttpServer() {
    // The serving loops see the flag after their current poll, send or pause, so join returns; the
    // listener is closed only after the thread has stopped using it.
    stopping_ = true;
    thread_.join();
    ::close(listener_);
}

QString TestHttpServer::baseUrl() const {
    return QStringLiteral("http://127.0.0.1:%1/").arg(port_);
}

void TestHttpServer::setRoute(const QByteArray& path, const Route& route) {
    const std::lock_guard guard(lock_);
    routes_[path] = route;
}

QList<TestHttpServer::Request> TestHttpServer::requests() const {
    const std::lock_guard guard(lock_);
    return requests_;
}

int TestHttpServer::requestCount(const QByteArray& path) const {
    const std::lock_guard guard(lock_);
    int count = 0;
    // Counts by path without the query, so "/a?x=1" and "/a?x=2" both count for "/a".
    for (const Request& request : requests_)
        count += pathOf(request.target) == path ? 1 : 0;
    return count;
}

void TestHttpServer::run() {
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        if (::poll(&waiting, 1, pollMilliseconds) <= 0)
            continue;
        const int connection = ::accept(listener_, nullptr, nullptr);
        if (connection < 0)
            continue;
        answer(connection);
        ::close(connection);
    }
}

bool TestHttpServer::hasRoute(const QByteArray& key) const {
    const std::lock_guard guard(lock_);
    return routes_.contains(key);
}

TestHttpServer::Route TestHttpServer::takeReply(const QByteArray& path) {
    const std::lock_guard guard(lock_);
    const auto found = routes_.find(path);
    Route reply;
    if (found == routes_.end()) {
        reply.status = 404;
        reply.body = "missing";
    } else if (found->failures > 0) {
        --found->failures;
        reply.status = found->failureStatus;
        reply.body = "failure";
    } else {
        reply = found.value();
    }
    return reply;
}

void TestHttpServer::answer(int connection) {
    const QByteArray head = readHead(connection);
    // Splitting the request line on spaces puts the target second; a head without one gives an
    // empty target.
    const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
    const QByteArray target = requestLine.value(1);
    {
        const std::lock_guard guard(lock_);
        // Logged before any reply, so requests that are dropped or never answered are counted too.
        requests_.append({target, head});
    }
    const Route reply = takeReply(
        hasRoute(pathAndFirstParameter(target)) ? pathAndFirstParameter(target) : pathOf(target));
    if (reply.behaviour == Behaviour::DropConnection)
        return;
    if (reply.behaviour == Behaviour::NeverAnswer) {
        char byte = 0;
        // Polling lets stopping_ be checked again; a recv of zero or an error means the client
        // closed, and any other byte is read and ignored.
        pollfd waiting{connection, POLLIN, 0};
        while (!stopping_) {
            if (::poll(&waiting, 1, pollMilliseconds) > 0 && ::recv(connection, &byte, 1, 0) <= 0)
                return; // the client gave up
        }
        return;
    }
    // Without Content-Length and with Connection: close, the body ends only when the connection
    // closes.
    const bool endless = reply.behaviour == Behaviour::Endless;
    const QByteArray length =
        endless ? QByteArray() : "\r\nContent-Length: " + QByteArray::number(reply.body.size());
    const QByteArray header = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' +
                              reasonOf(reply.status) + length +
                              "\r\nContent-Type: application/octet-stream"
                              "\r\nConnection: close\r\n\r\n";
    if (!sendAll(connection, header))
        return;
    if (endless) {
        while (!stopping_ && sendAll(connection, reply.body)) {
        }
        return;
    }
    if (reply.behaviour != Behaviour::SlowBody) {
        sendAll(connection, reply.body);
        return;
    }
    // With pieceSize 64 and a 150-byte body, pieces of 64, 64 and 22 bytes go out, each followed
    // by a pause.
    for (qsizetype at = 0; at < reply.body.size() && !stopping_; at += reply.pieceSize) {
        if (!sendAll(connection, reply.body.mid(at, reply.pieceSize)))
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(reply.pauseMilliseconds));
    }
}

} // namespace testsupport
