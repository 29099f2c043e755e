/*
 * Tests the library's log exports, which work through handles. SetLogFile opens a named log and
 * hands back a handle, and SetLogLevel sets that log's mask. GetLogCount and GetLogEntry read a
 * log back, while ClearLogFile empties it and RemoveLogFile drops it. Each test calls start first,
 * which opens the fixture's own "test" log with mask 15. It then makes a league lookup fail, so
 * lines of several levels are written and the logs can be compared.
 */
#include "WebLibraryTest.h"

namespace {

using SetLogFile = void (*)(const char*, std::uint16_t*);
using Handle = void (*)(std::uint16_t);
using Entry = void (*)(std::uint16_t, std::uint16_t, std::uint16_t, char**, std::uint16_t, char**,
                       std::uint16_t*);

} // namespace

TEST_F(WebLibraryTest, LogsKeepTheLinesTheirMaskAllows) {
    start();
    // again starts at 9, so a 0 after the third call shows that SetLogFile wrote a 0 handle for a
    // name already open, rather than leaving the variable alone.
    std::uint16_t errors = 0, standard = 0, again = 9;
    function<SetLogFile>("SetLogFile")("errors", &errors);
    function<SetLogFile>("SetLogFile")("standard", &standard);
    function<SetLogFile>("SetLogFile")("errors", &again);
    EXPECT_NE(errors, 0);
    EXPECT_NE(standard, errors);
    EXPECT_EQ(again, 0);
    // Mask 1 leaves only lines of level 1 in this log, which the loop below checks one entry at a
    // time.
    function<void (*)(std::uint16_t, std::uint16_t)>("SetLogLevel")(errors, 1);

    folderCall("GetLeagueFromName", "missing", target.path().toStdString() + "/");

    std::uint16_t count = 0;
    function<void (*)(std::uint16_t, std::uint16_t*)>("GetLogCount")(errors, &count);
    EXPECT_GT(count, 0);
    const auto entry = function<Entry>("GetLogEntry");
    for (std::uint16_t i = 0; i < count; ++i) {
        char text[512] = {};
        char* pointer = text;
        std::uint16_t level = 0;
        // A date size of 0 with a null date pointer asks for the text and level alone.
        entry(errors, i, sizeof text, &pointer, 0, nullptr, &level);
        EXPECT_EQ(level, 1) << text;
    }
    // The test's own log (mask 15) holds every level; the default mask 5 no details.
    bool detail = false, information = false, error = false;
    for (const LogLine& line : logLines()) {
        detail |= line.level == 8;
        information |= line.level == 4;
        error |= line.level == 1;
    }
    EXPECT_TRUE(detail && information && error);
    EXPECT_TRUE(logged("Failed: 404 Not Found", 1));
    EXPECT_TRUE(logged("Contacting " + server.baseUrl().toStdString(), 4));
    function<void (*)(std::uint16_t, std::uint16_t*)>("GetLogCount")(standard, &count);
    std::uint16_t all = 0;
    function<void (*)(std::uint16_t, std::uint16_t*)>("GetLogCount")(log, &all);
    EXPECT_GT(count, 0);
    // Under its default mask the standard log keeps some lines, but fewer than the test log, which
    // also takes the detail lines.
    EXPECT_LT(count, all);

    function<Handle>("ClearLogFile")(standard);
    function<void (*)(std::uint16_t, std::uint16_t*)>("GetLogCount")(standard, &count);
    EXPECT_EQ(count, 0);
    // Once removed, the handle reads as empty and the name "errors" can be opened again with a new
    // non-zero handle.
    function<Handle>("RemoveLogFile")(errors);
    function<void (*)(std::uint16_t, std::uint16_t*)>("GetLogCount")(errors, &count);
    EXPECT_EQ(count, 0);
    function<SetLogFile>("SetLogFile")("errors", &again);
    EXPECT_NE(again, 0);
}

TEST_F(WebLibraryTest, LogEntryIsCopiedOnlyWhenItFits) {
    start();
    folderCall("GetLeagueFromName", "missing", target.path().toStdString() + "/");
    const std::vector<LogLine> lines = logLines();
    ASSERT_FALSE(lines.empty());
    // Each line's date is exactly 14 characters, all of them digits.
    EXPECT_EQ(lines[0].date.size(), 14u);
    EXPECT_EQ(lines[0].date.find_first_not_of("0123456789"), std::string::npos);

    const auto entry = function<Entry>("GetLogEntry");
    char text[512] = "old";
    char date[15] = "old";
    char* textPointer = text;
    char* datePointer = date;
    std::uint16_t level = 0;
    // A size equal to the text's length leaves no room for its terminating zero, so the text comes
    // back empty while the date and level are still filled.
    const auto size = static_cast<std::uint16_t>(lines[0].text.size());
    entry(log, 0, size, &textPointer, sizeof date, &datePointer, &level);
    EXPECT_STREQ(text, "");
    EXPECT_EQ(std::string(date), lines[0].date);
    EXPECT_EQ(level, lines[0].level);

    std::strcpy(text, "old");
    std::strcpy(date, "old");
    // The buffers are reset to "old" and level to 99, so a call with an index one past the last
    // line can be seen to clear only the text and leave the date and level as they were.
    level = 99;
    entry(log, static_cast<std::uint16_t>(lines.size()), sizeof text, &textPointer, sizeof date,
          &datePointer, &level);
    EXPECT_STREQ(text, "");
    EXPECT_STREQ(date, "old");
    EXPECT_EQ(level, 99);
}
