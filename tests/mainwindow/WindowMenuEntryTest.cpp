#include "shell/mainwindow/WindowMenuEntry.h"
#include "AccessKeys.h"
#include "TestApplication.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

// Past nine open windows, the window menu's entries still answer one access
// key each: "10" does not take the key of "1".
TEST(WindowMenuEntry, TwelveWindowsShareNoAccessKey) {
    testsupport::ensureGuiApplication();
    QMenu menu;
    for (qsizetype number = 1; number <= 12; ++number)
        menu.addAction(WindowMenuEntry(number, QStringLiteral("Scorers & co")));
    EXPECT_EQ(testsupport::menuAccessKeyClashes(menu.actions(), QStringLiteral("window menu")),
              QStringList());
    EXPECT_EQ(menu.actions().first()->text(), QStringLiteral("&1 Scorers && co"));
    EXPECT_EQ(menu.actions().last()->text(), QStringLiteral("12 Scorers && co"));
}

} // namespace
