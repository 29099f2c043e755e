#pragma once

#include <cstdint>
#include <functional>

// The flag timer's poll of the connection state: the state is asked for at
// most about once a second, shown when it changed, and the on-line commands
// are set only when the connection goes on or off line.
class TConnectionPoll {
public:
    struct Hooks {
        // The web library's connection state.
        std::function<std::uint16_t()> state;
        // Shows the state; false when it cannot be shown, which leaves the
        // last state as it was.
        std::function<bool(std::uint16_t)> show;
        // On line or not, and whether our own server is reached.
        std::function<void(bool online, bool serverReached)> setCommands;
    };

    explicit TConnectionPoll(Hooks hooks);

    // One tick of the timer at the given millisecond count.
    void Tick(std::uint32_t now);

private:
    Hooks hooks_;
    std::uint32_t lastCheck_ = 0;
    std::uint16_t lastState_ = 0;
};
