/*
 * Checks the basic frame of the library through the WebLibraryTest fixture. It covers what the
 * getters answer before Start and where the server address and built-in texts come from. It also
 * covers how the connection and service switches are read and then written back to the settings
 * file at stop(), and how requests carry the language and the escaped user identifier. Numbers
 * come back through a pointer to a 16-bit value. Texts come back through a pointer to the caller's
 * char pointer, which the text helper wraps.
 */
#include "WebLibraryTest.h"

#include "IniFile.h"

namespace {

using Number = void (*)(std::uint16_t*);
using Text = void (*)(char**);

// The buffer starts as "unchanged", so a getter that writes nothing can be told apart from one
// that writes an empty string.
std::string text(Text call) {
    char buffer[256] = "unchanged";
    char* pointer = buffer;
    call(&pointer);
    return buffer;
}

} // namespace

TEST_F(WebLibraryTest, BeforeStartAnswersAsNotStarted) {
    std::uint16_t number = 0;
    function<Number>("GetInterfaceNumber")(&number);
    EXPECT_EQ(number, 4);
    function<Number>("GetStatusConnection")(&number);
    EXPECT_EQ(number, 1);
    function<Number>("GetConnect")(&number);
    EXPECT_EQ(number, 0);
    EXPECT_EQ(text(function<Text>("GetURL")), "");
    // Before Start, a download fails with 1000 without contacting the server, as the empty request
    // list at the end confirms.
    EXPECT_EQ(folderCall("GetLeaguesList", target.path().toStdString()).code, 1000);
    std::uint16_t handle = 9;
    // Before Start, SetLogFile overwrites the 9 placed in the handle and hands back 0.
    function<void (*)(const char*, std::uint16_t*)>("SetLogFile")("early", &handle);
    EXPECT_EQ(handle, 0);
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(WebLibraryTest, ServerAddressComesFromTheSettings) {
    start();
    EXPECT_EQ(text(function<Text>("GetURL")), server.baseUrl().toStdString());
    char buffer[256] = "unchanged";
    char* pointer = buffer;
    // An unknown string identifier such as 999 empties the buffer instead of leaving "unchanged"
    // in it.
    function<void (*)(std::uint16_t, char**)>("LoadStringDLL")(999, &pointer);
    EXPECT_STREQ(buffer, "");
}

TEST_F(WebLibraryTest, LocalhostAddressIsAlwaysConnected) {
    setting(QStringLiteral("URL"), QStringLiteral("http://localhost:1/"));
    // Start is set to 0 with a localhost address, yet the connection still reads 1 and its state
    // reads 4, unlike the state 1 seen before Start.
    setting(QStringLiteral("Start"), QStringLiteral("0"));
    start();
    std::uint16_t on = 0;
    function<Number>("GetConnect")(&on);
    EXPECT_EQ(on, 1);
    std::uint16_t state = 0;
    function<Number>("GetStatusConnection")(&state);
    EXPECT_EQ(state, 4);
}

TEST_F(WebLibraryTest, SwitchesAreWrittenBackAtStop) {
    start();
    // These calls change only the switches held in memory. The settings file is read after stop(),
    // where Start must read "0", FlagAutoLoad "1" and BlazonAutoLoad "0".
    function<void (*)(std::uint16_t)>("SetConnect")(0);
    function<void (*)(std::uint16_t, std::uint16_t)>("SetService")(1, 1);
    std::uint16_t answer = 7;
    // Service 3 leaves the answer at its earlier 7, while service 1 reads back the 1 that was just
    // set.
    function<void (*)(std::uint16_t, std::uint16_t*)>("GetService")(3, &answer);
    EXPECT_EQ(answer, 7);
    function<void (*)(std::uint16_t, std::uint16_t*)>("GetService")(1, &answer);
    EXPECT_EQ(answer, 1);
    stop();
    const platform::IniFile settings(settingsFile());
    EXPECT_EQ(settings.readString(QStringLiteral("WEB"), QStringLiteral("Start")), "0");
    EXPECT_EQ(settings.readString(QStringLiteral("WEB"), QStringLiteral("FlagAutoLoad")), "1");
    EXPECT_EQ(settings.readString(QStringLiteral("WEB"), QStringLiteral("BlazonAutoLoad")), "0");
}

TEST_F(WebLibraryTest, RequestsCarryLanguageAndEscapedUserIdentifier) {
    // The user text "Jo #7/x" must reach requests as Jo_%237_x. The space and the slash become
    // underscores, and the hash is percent-escaped as %23.
    start("Jo #7/x");
    // A second start changes nothing, not even the user text.
    function<void (*)(const char*, const char*, const char*, const char*)>("Start")(
        "Other", "", "Someone else", "");
    folderCall("GetLeaguesList", target.path().toStdString());
    // The league name "Liga 1&x=2#" is escaped as one value: the space becomes %20, & becomes %26,
    // = becomes %3D and # becomes %23. Its characters therefore cannot add query parameters or end
    // the query.
    folderCall("GetLeagueSubscribeFromName", "Liga 1&x=2#", target.path().toStdString());
    ASSERT_EQ(targets().size(), 2u);
    EXPECT_EQ(targets()[0], "/download/leaguelist.php?lang=en&userid=Jo_%237_x");
    EXPECT_EQ(targets()[1],
              "/download/league.php?idname=Liga%201%26x%3D2%23&lang=en&userid=Jo_%237_x"
              "&subscribe=1");
    EXPECT_TRUE(server.requests()[0].head.contains("User-Agent: Mozilla/3.0 (compatible) "
                                                   "Brezolant 1.0"));
}

TEST_F(WebLibraryTest, ContactServerAndDownloadPageHaveTextsOfTheirOwn) {
    // With an empty URL setting, GetURL falls back to built-in text 1, and the e-mail address
    // comes from text 0.
    setting(QStringLiteral("URL"), QString());
    start();
    const auto loadString = function<void (*)(std::uint16_t, char**)>("LoadStringDLL");
    const auto internal = [&loadString](std::uint16_t id) {
        char buffer[256] = "unchanged";
        char* pointer = buffer;
        loadString(id, &pointer);
        return std::string(buffer);
    };
    EXPECT_EQ(text(function<Text>("GetEmailAddress")), internal(0));
    EXPECT_EQ(text(function<Text>("GetURL")), internal(1)) << "no server in the settings";
    for (std::uint16_t id : {0, 1, 2}) {
        const std::string value = internal(id);
        EXPECT_NE(value.find("example.org"), std::string::npos) << id << ": " << value;
    }
    EXPECT_EQ(internal(1).rfind("https://", 0), 0u);
    EXPECT_EQ(internal(2).rfind(internal(1), 0), 0u) << "the download page is on the server";
}
