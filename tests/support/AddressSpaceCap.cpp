/*
 * Lowers the soft address-space limit to the current use plus the headroom, and restores the saved
 * limits on destruction.
 */
#include "AddressSpaceCap.h"

#include <algorithm>
#include <QFile>
#include <unistd.h>

namespace testsupport {
namespace {

// The bytes of address space the process holds now.
rlim_t addressSpace() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    // The first field of statm is the program's size in pages. A failed open gives 0, which leaves
    // the headroom alone as the cap.
    return rlim_t(statm.readLine().split(' ').value(0).toULongLong()) * rlim_t(::getpagesize());
}

} // namespace

AddressSpaceCap::AddressSpaceCap(rlim_t headroom) {
    getrlimit(RLIMIT_AS, &saved_);
    rlimit cap = saved_;
    // Taking the minimum keeps a lower limit that was already set.
    cap.rlim_cur = std::min(saved_.rlim_cur, addressSpace() + headroom);
    setrlimit(RLIMIT_AS, &cap);
}

AddressSpaceCap::~AddressSpaceCap() {
    setrlimit(RLIMIT_AS, &saved_);
}

} // namespace testsupport
