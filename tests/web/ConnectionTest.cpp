#include "WebLibraryTest.h"

#include <cstdlib>

using Number = void (*)(std::uint16_t*);

TEST_F(WebLibraryTest, ServerOnThisMachineIsConnected) {
    start();
    std::uint16_t state = 0;
    function<Number>("GetStatusConnection")(&state);
    EXPECT_EQ(state, 4);
}

// Run by CTest in a network namespace of its own, where no interface is up:
// BREZOL_OFFLINE is set there.
TEST_F(WebLibraryTest, NoConnectionIsAFailure) {
    if (qEnvironmentVariableIsEmpty("BREZOL_OFFLINE"))
        GTEST_SKIP() << "needs a machine without network";
    setting(QStringLiteral("URL"), QStringLiteral("http://192.0.2.1/"));
    start();
    std::uint16_t state = 0;
    function<Number>("GetStatusConnection")(&state);
    EXPECT_EQ(state, 2);
    EXPECT_EQ(folderCall("GetLeaguesList", target.path().toStdString()).code, 1000);
    EXPECT_NE(folderCall("GetFile", "x.zip", target.path().toStdString()).code, 0);
}
