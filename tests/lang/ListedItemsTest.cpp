#include "ListedItems.h"

#include <gtest/gtest.h>

namespace {

const QString more = QStringLiteral("... and %d more.");

TEST(ListedItems, SaysWhatItMeansThenOneItemALineThenCountsTheRest) {
    const struct {
        QStringList items;
        qsizetype shown;
        QString text;
    } cases[] = {
        {{"a", "b", "c"}, 2, "Meaning:\na\nb\n... and 1 more."},
        {{"a", "b"}, 2, "Meaning:\na\nb"},
        {{}, 2, "Meaning:"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ListedItems(QStringLiteral("Meaning:"), c.items, more, c.shown), c.text)
            << c.items.join(u',').toStdString();
}

// Each folder once, above its names; a folder's own path may end with its
// slash; the count is that of the names left out.
TEST(ListedItems, NamesEachFolderOnceAboveItsNames) {
    const struct {
        QStringList paths;
        qsizetype shown;
        QString text;
    } cases[] = {
        {{"/d/x.chp", "/d/y.chp", "/e/z.chp", "/d/w.chp"},
         3,
         "M\n/d/\n    x.chp\n    y.chp\n/e/\n    z.chp\n... and 1 more."},
        {{"/h/\\xE9t\\xE9/", "/h/a/b/", "/h/c/"},
         3,
         "M\n/h/\n    \\xE9t\\xE9/\n    c/\n/h/a/\n    b/"},
        {{"plain.chp"}, 5, "M\nplain.chp"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ListedPaths(QStringLiteral("M"), c.paths, more, c.shown), c.text)
            << c.paths.join(u',').toStdString();
}

} // namespace
