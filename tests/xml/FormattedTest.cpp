#include <Formatted.h>

#include <gtest/gtest.h>
#include <string>

// Lines of every length come out whole: a short line, one of exactly 255
// characters, and lines longer than that.
TEST(Formatted, LinesOfEveryLengthComeOutWhole) {
    EXPECT_EQ(data::formatted("<Day Number=\"%d\">%s</Day>", 7, "x"), "<Day Number=\"7\">x</Day>");
    EXPECT_EQ(data::formatted("%s", ""), "");
    for (const std::size_t length : {255u, 256u, 257u, 4000u}) {
        const std::string text(length - 2, 'a');
        const std::string line = data::formatted("<%s>", text.c_str());
        EXPECT_EQ(line.size(), length);
        EXPECT_EQ(line, "<" + text + ">");
    }
}
