#pragma once

#include <cstdint>
#include <QString>
#include <sys/inotify.h>

namespace testsupport {

// Tells whether a file was read while the object lives (inotify's access
// events), so that a test sees a file refused from its status alone. Given
// other events (IN_OPEN), it tells whether any of those happened instead.
class ReadWatch {
public:
    explicit ReadWatch(const QString& path, std::uint32_t events = IN_ACCESS);
    ~ReadWatch();
    ReadWatch(const ReadWatch&) = delete;
    ReadWatch& operator=(const ReadWatch&) = delete;

    bool wasRead() const;

private:
    int watch_ = -1;
};

} // namespace testsupport
