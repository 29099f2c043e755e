#pragma once

#include <sys/resource.h>

namespace testsupport {

// Caps the process's address space, while the object lives, at what it
// holds now plus `headroom` bytes: an allocation past it fails at once, so
// that a reader that takes more memory than it should fails the test rather
// than takes the machine's memory.
class AddressSpaceCap {
public:
    explicit AddressSpaceCap(rlim_t headroom);
    ~AddressSpaceCap();
    AddressSpaceCap(const AddressSpaceCap&) = delete;
    AddressSpaceCap& operator=(const AddressSpaceCap&) = delete;

private:
    rlimit saved_{};
};

} // namespace testsupport
