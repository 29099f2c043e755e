#pragma once

#include <cstdint>
#include <QString>

// Whether the machine is online, in the terms of the dial-up states the
// callers know: 1 unknown (the check failed), 2 closed, 4 open, 5 open while
// the library sends. Here the connection is the machine's network: it is open
// when the server's host is an address of this machine, or when an interface
// other than loopback is up with an address.
class TRasEncaps {
public:
    static constexpr std::uint16_t unknown = 1;
    static constexpr std::uint16_t closed = 2;
    static constexpr std::uint16_t open = 4;
    static constexpr std::uint16_t sending = 5;

    void SetSending(bool on) { sending_ = on; }
    std::uint16_t state(const QString& serverAddress) const;

private:
    bool sending_ = false;
};
