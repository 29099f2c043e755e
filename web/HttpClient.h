#pragma once

#include <cstdint>
#include <functional>
#include <QString>
#include <string>

class QIODevice;

// One synchronous HTTP GET into a device, over libcurl. The caller's thread
// waits; between two looks at the network it runs the caller's `wait`, which
// keeps the windows responsive and answers false to cancel the transfer. A
// connection not made within its time, a transfer that stalls (no byte for
// the stalled time, an answer that never comes included), one that lasts
// longer than its total time and a body longer than its limit end in failure.
class THttpClient {
public:
    struct Limits {
        long connectSeconds;
        long stalledSeconds;
        long totalSeconds;
        std::int64_t bodyBytes;
    };
    struct Reply {
        bool transferred = false; // false: the connection or the request failed
        bool writeFailed = false; // the body could not be stored
        bool tooLarge = false;    // the body passed its limit
        bool timedOut = false;    // no connection, a stall or the total time passed
        bool cancelled = false;
        bool connected = false; // a connection to the server was made
        long status = 0;        // 0 when no reply came
        QString reason;
        std::string error;
    };
    // Bytes received so far and the announced length (-1 when unknown).
    using Progress = std::function<void(std::int64_t received, std::int64_t length)>;
    using Log = std::function<void(const std::string& text, std::uint16_t level)>;
    using Wait = std::function<bool()>;

    explicit THttpClient(std::string agentSuffix);

    Reply get(const std::string& url, QIODevice& body, const Limits& limits,
              const Progress& progress, const Log& log, const Wait& wait) const;

private:
    std::string agent_;
};
