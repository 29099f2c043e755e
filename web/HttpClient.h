#pragma once

#include <cstdint>
#include <functional>
#include <QString>
#include <string>

class QIODevice;

// One synchronous HTTP GET into a device, over libcurl. The caller's thread
// waits, but keeps handling its events so that its windows stay responsive;
// user input waits until the transfer ends, so no second call can start
// inside the first.
class THttpClient {
public:
    struct Reply {
        bool transferred = false; // false: the connection or the request failed
        bool writeFailed = false; // the body could not be stored
        long status = 0;          // 0 when no reply came
        QString reason;
        std::string error;
    };
    // Bytes received so far and the announced length (-1 when unknown).
    using Progress = std::function<void(std::int64_t received, std::int64_t length)>;
    using Log = std::function<void(const std::string& text, std::uint16_t level)>;

    explicit THttpClient(std::string agentSuffix);

    Reply get(const std::string& url, QIODevice& body, const Progress& progress,
              const Log& log) const;

private:
    std::string agent_;
};
