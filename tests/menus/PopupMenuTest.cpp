/*
 * Tests the popup menu wrapper over a main window and a language manager. Items added before
 * EndBuild become QActions only at EndBuild; items added later show up at once. A separator's
 * visibility follows the items between it and the next separator line. Items of the same radio
 * group uncheck one another. Clear empties the menu for a rebuild. A click runs only the handler,
 * so the check mark changes only when the handler sets it.
 */
#include "LangMgr.h"
#include "menus/HMIPopupMenu.h"
#include "TestApplication.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QMenu>

namespace {

class PopupMenuTest : public ::testing::Test {
protected:
    // Widgets below need the application first.
    const bool application_ = (testsupport::ensureGuiApplication(), true);
    QString text(const char* caption) const { return QString::fromLatin1(caption); }

    // Members are initialised in declaration order, so this and window_ are built after
    // application_ has made sure the application exists.
    TLangMgr texts_;
    QMainWindow window_;
};

TEST_F(PopupMenuTest, SeparatorHidesWithTheLastVisibleItemOfItsGroup) {
    THMIPopupMenu popup(&window_, texts_);
    popup.BeginBuild();
    popup.AddTextItem(0, 1, nullptr, 0, {}, text("A"));
    popup.AddSeparator(0);
    popup.AddTextItem(0, 2, nullptr, 0, {}, text("B"));
    popup.AddTextItem(0, 3, nullptr, 0, {}, text("C"));
    // Between BeginBuild and EndBuild the items are only recorded, so the QMenu has no actions
    // yet.
    EXPECT_TRUE(popup.PopupMenu()->actions().isEmpty());
    popup.EndBuild();
    ASSERT_EQ(popup.PopupMenu()->actions().size(), 4);
    // By position the list is A, separator, B, C, so index 1 is the separator line.
    const QAction* separator = popup.ItemAt(1)->menuItem;

    // C is still visible below the separator, so the separator stays.
    popup.SetVisible(2, false);
    EXPECT_TRUE(separator->isVisible());
    popup.SetVisible(3, false);
    EXPECT_FALSE(separator->isVisible());
    popup.SetVisible(2, true);
    EXPECT_TRUE(separator->isVisible());
    // The separator heads only the run B, C; A lies above it and does not count.
    popup.SetVisible(1, false); // no separator precedes A
    EXPECT_TRUE(separator->isVisible());
    // Count is one past the last index, so ItemAt gives null there.
    EXPECT_EQ(popup.ItemAt(popup.Count()), nullptr);
}

TEST_F(PopupMenuTest, RadioGroupsAndClearingRebuild) {
    THMIPopupMenu popup(&window_, texts_);
    popup.AddTextItem(0, 10, nullptr, 0, {}, text("Parent"));
    // 600 and 602 share group 3, and 604 is left out of it, so checking 602 unchecks 600 but not
    // 604.
    popup.AddTextItem(10, 600, nullptr, 0, {}, text("x"))->group = 3;
    popup.AddTextItem(10, 602, nullptr, 0, {}, text("y"))->group = 3;
    popup.AddTextItem(10, 604, nullptr, 0, {}, text("z"));
    popup.EndBuild();

    popup.SetChecked(600, true);
    popup.SetChecked(604, true);
    popup.SetChecked(602, true);
    EXPECT_FALSE(popup.IsChecked(600));
    EXPECT_TRUE(popup.IsChecked(604)); // another group
    EXPECT_TRUE(popup.ItemChecked(602));
    popup.SetChecked(602, false);
    EXPECT_FALSE(popup.IsChecked(602));
    EXPECT_TRUE(popup.IsChecked(604));
    // An unknown id reads as unchecked and disabled.
    EXPECT_FALSE(popup.IsChecked(999));
    EXPECT_FALSE(popup.IsEnabled(999));
    EXPECT_EQ(popup.ItemId(popup.FindItem(602)->menuItem), 602);

    // Caption 0 is a separator line that keeps its id.
    EXPECT_TRUE(popup.AddItem(10, 700, nullptr, 0, 0, 0)->menuItem->isSeparator());
    // The submenu of 10 holds x, y, z and the separator 700, so an item added after EndBuild
    // appears at once.
    EXPECT_EQ(popup.FindItem(10)->menuItem->menu()->actions().size(), 4);

    // After Clear the menu is empty, and new items wait for another EndBuild.
    popup.Clear();
    EXPECT_TRUE(popup.PopupMenu()->actions().isEmpty());
    popup.AddTextItem(0, 1, nullptr, 0, {}, text("again"));
    popup.EndBuild();
    EXPECT_EQ(popup.PopupMenu()->actions().size(), 1);
}

// A caption of "-", given or set, is an item: the run of items below a
// separator ends only at a separator line.
TEST_F(PopupMenuTest, ACaptionOfADashIsAnItem) {
    THMIPopupMenu popup(&window_, texts_);
    popup.AddSeparator(0);
    popup.AddTextItem(0, 1, nullptr, 0, {}, text("-"));
    popup.AddTextItem(0, 2, nullptr, 0, {}, text("B"));
    popup.EndBuild();
    // Setting the caption to "-" after the build keeps the action as a text item.
    popup.SetCaption(2, text("-"));
    for (std::int32_t id : {1, 2}) {
        EXPECT_FALSE(popup.FindItem(id)->menuItem->isSeparator()) << id;
        EXPECT_EQ(popup.FindItem(id)->menuItem->text(), text("-")) << id;
    }
    const QAction* separator = popup.ItemAt(0)->menuItem;
    // The separator at index 0 heads both items, so it hides only once 1 and 2 are both hidden.
    popup.SetVisible(1, false);
    EXPECT_TRUE(separator->isVisible());
    popup.SetVisible(2, false);
    EXPECT_FALSE(separator->isVisible());
}

// A click runs the item's handler and nothing more: the mark changes only
// when the handler sets it, as the windows' toggles and choices expect.
TEST_F(PopupMenuTest, AClickLeavesTheMarkToTheHandler) {
    THMIPopupMenu popup(&window_, texts_);
    popup.AddTextItem(
        0, 1, [&popup](QAction*) { popup.SetChecked(1, !popup.IsChecked(1)); }, 0, {},
        text("toggle"));
    popup.AddTextItem(
        0, 2, [](QAction*) {}, 0, {}, text("marked, no change"));
    popup.EndBuild();
    popup.SetChecked(1, true);
    popup.SetChecked(2, true);
    QAction* toggle = popup.FindItem(1)->menuItem;
    // The handler reads true and sets false, and the second trigger sets it back to true.
    toggle->trigger();
    EXPECT_FALSE(popup.IsChecked(1));
    toggle->trigger();
    EXPECT_TRUE(popup.IsChecked(1));
    // The empty handler leaves the mark that was set before the click.
    popup.FindItem(2)->menuItem->trigger();
    EXPECT_TRUE(popup.IsChecked(2));
}

} // namespace
