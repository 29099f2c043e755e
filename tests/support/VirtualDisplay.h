#pragma once

#include <QProcess>
#include <QString>

namespace testsupport {

// An X display of its own (Xvfb) while the object lives, for a test that runs
// a program as on a desktop; none where Xvfb is missing or does not start.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // The display as DISPLAY names it (":N"); empty without one.
    const QString& name() const { return name_; }

private:
    QProcess server_;
    QString name_;
};

} // namespace testsupport
