/*
 * Tests TConnectionPoll against a fake web library whose three callbacks count the state queries,
 * record each state it shows and write each command change as "off", "online" or "server". The
 * tests set the state, call Tick with a growing time and compare the recorded lists. They check
 * three things: commands change only on going on or off line, the state is asked at most once per
 * interval even when the 32-bit time wraps, and a state that could not be shown is asked again.
 */
#include "shell/mainwindow/ConnectionPoll.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A web library whose state the test sets, and a record of what the poll
// showed and which commands it set.
struct Connection {
    // Going by the expected commands, 4 reads as on line with server, 5 as on line, and 1 and 2 as
    // off line.
    std::uint16_t state = 0;
    // When false, show records nothing and reports failure, so the poll must treat the state as
    // not yet taken.
    bool showable = true;
    int asked = 0;
    std::vector<std::uint16_t> shown;
    std::vector<std::string> commands;

    TConnectionPoll Poll() {
        return TConnectionPoll({
            .state =
                [this] {
                    ++asked;
                    return state;
                },
            .show =
                [this](std::uint16_t s) {
                    if (showable)
                        shown.push_back(s);
                    return showable;
                },
            .setCommands =
                [this](bool online, bool server) {
                    commands.push_back(!online ? "off" : server ? "server" : "online");
                },
        });
    }
};

// The second test shows that one less than this after a poll does not ask again, while this much
// does.
constexpr std::uint32_t second = 1001;

TEST(ConnectionPoll, CommandsChangeOnlyWhenTheConnectionGoesOnOrOffLine) {
    const struct {
        const char* name;
        std::vector<std::uint16_t> states;
        std::vector<std::string> commands;
    } cases[] = {
        {"a state that stays sets the commands once", {4, 4, 4}, {"server"}},
        {"from one on-line state to the other leaves them", {4, 5}, {"server"}},
        {"off line disables them", {5, 2}, {"online", "off"}},
        {"back on line enables them", {2, 5, 1, 4}, {"off", "online", "off", "server"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Connection web;
        TConnectionPoll poll = web.Poll();
        // Each state gets its own Tick, 1001 after the last, so every Tick is due to ask.
        std::uint32_t now = 5000;
        for (std::uint16_t state : c.states) {
            web.state = state;
            poll.Tick(now += second);
        }
        EXPECT_EQ(web.commands, c.commands);
    }
}

TEST(ConnectionPoll, AsksAtMostOnceASecondAcrossTheCounterWrap) {
    Connection web;
    web.state = 4;
    TConnectionPoll poll = web.Poll();
    // 0xFFFFFF00 plus 1001 wraps past zero to 745, so the due check must work on the wrapped
    // difference.
    const std::uint32_t start = 0xFFFFFF00u;
    poll.Tick(start);
    // Records the queries of the first Tick without assuming how many it made.
    const int first = web.asked;
    poll.Tick(start + 500);
    poll.Tick(start + second - 1);
    EXPECT_EQ(web.asked, first);
    web.state = 2;
    poll.Tick(start + second); // past the wrap of the counter
    // 4 comes from the first Tick and 2 from the one past the wrap; the two Ticks between added
    // nothing.
    EXPECT_EQ(web.shown, (std::vector<std::uint16_t>{4, 2}));
}

TEST(ConnectionPoll, AStateThatCannotBeShownIsAskedAgainAtTheNextPoll) {
    Connection web;
    web.state = 4;
    web.showable = false;
    TConnectionPoll poll = web.Poll();
    poll.Tick(10 * second);
    EXPECT_TRUE(web.commands.empty());
    web.showable = true;
    // The state has not changed, yet it is shown now because the earlier show failed.
    poll.Tick(11 * second);
    EXPECT_EQ(web.shown, (std::vector<std::uint16_t>{4}));
    EXPECT_EQ(web.commands, (std::vector<std::string>{"server"}));
}

} // namespace
