#pragma once

#include <QString>

namespace testsupport {

// Tells whether a file was read while the object lives (inotify's access
// events), so that a test sees a file refused from its status alone.
class ReadWatch {
public:
    explicit ReadWatch(const QString& path);
    ~ReadWatch();
    ReadWatch(const ReadWatch&) = delete;
    ReadWatch& operator=(const ReadWatch&) = delete;

    bool wasRead() const;

private:
    int watch_ = -1;
};

} // namespace testsupport
