#include "ConnectionPoll.h"

#include <utility>

namespace {

constexpr std::uint32_t pollInterval = 1001;
// States 4 and 5 are on line; 4 reaches our own server.
constexpr std::uint16_t serverConnected = 4;
constexpr std::uint16_t otherConnected = 5;

bool online(std::uint16_t state) {
    return state == serverConnected || state == otherConnected;
}

} // namespace

TConnectionPoll::TConnectionPoll(Hooks hooks) : hooks_(std::move(hooks)) {}

void TConnectionPoll::Tick(std::uint32_t now) {
    // Unsigned arithmetic keeps the interval right across the counter's wrap.
    if (now - lastCheck_ < pollInterval)
        return;
    lastCheck_ = now;
    const std::uint16_t state = hooks_.state();
    if (state == lastState_ || !hooks_.show(state))
        return;
    // Moving between the two on-line states leaves the commands as they are.
    if (!online(lastState_) || !online(state)) {
        const bool on = online(state);
        hooks_.setCommands(on, on && hooks_.state() == serverConnected);
    }
    lastState_ = state;
}
