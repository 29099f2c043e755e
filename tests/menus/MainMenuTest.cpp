/*
 * Tests THMIMainMenu in four parts: building it from a definition through TMainMenuXML, refusing
 * definition and picture files that are not regular or are too large, ageing items through times
 * kept in a settings file, and clearing sub-menus. Each build follows the same order. BeginBuild
 * comes first, then a reader that lives in its own scope and is gone before EndBuild is called.
 * Results are checked through FindItem, the menu bar's actions and the settings file that the menu
 * writes.
 */
#include "FileName.h"
#include "FilesPastTheirLimit.h"
#include "IniFile.h"
#include "LangMgr.h"
#include "menus/HMIMainMenu.h"
#include "menus/MainMenuXML.h"
#include "NonRegularFiles.h"
#include "TempFolder.h"
#include "TestApplication.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QBuffer>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

// Item 140 has the caption "x1", which cannot be read as a number, and item 130 has caption 0.
// Item 150 carries both an action and a stat.
const QByteArray definition = R"(<?xml version="1.0"?>
<mainmenu>
  <menu id="100" caption="101">
    <item id="110" caption="111"><action id="3"/></item>
    <item id="120" caption="121" enable="yes"><stat id="4"><p>1</p><p>2</p></stat></item>
    <separator/>
    <insertmenu name="leagues"/>
    <item id="130" caption="0"/>
    <item id="140" caption="x1"><item id="141" caption="1"/></item>
    <item id="150" caption="151" enable="0"><action id="999"/><stat id="7"><p>5</p></stat></item>
  </menu>
  <menu id="200" caption="201"><item id="210" caption="211"/></menu>
</mainmenu>
)";

class MainMenuTest : public ::testing::Test {
protected:
    // Widgets below need the application first.
    const bool application_ = (testsupport::ensureGuiApplication(), true);
    // The times of the menu items are read from and written to this file.
    QString settingsFile() const { return folder_.filePath("settings.ini"); }

    testsupport::TempFolder folder_;
    TLangMgr texts_;
    QMainWindow window_;
};

TEST_F(MainMenuTest, DefinitionBuildsTheTreeAndSkipsAnItemItCannotRead) {
    THMIMainMenu menu(&window_, window_.menuBar(), texts_, settingsFile());
    menu.BeginBuild();
    {
        TMainMenuXML reader(menu, platform::toFileName(folder_.write("mainmenu.xml", definition)),
                            nullptr, nullptr);
    }
    menu.EndBuild();

    // Each menu element becomes one top-level action of the menu bar.
    ASSERT_EQ(window_.menuBar()->actions().size(), 2);
    EXPECT_EQ(window_.menuBar()->actions()[0], menu.FindItem(100)->menuItem);
    QMenu* sub = menu.FindItem(100)->menuItem->menu();
    ASSERT_NE(sub, nullptr);
    // 110, 120, separator, 130 (caption 0: a separator line), 150; 140 and its child are skipped.
    EXPECT_EQ(sub->actions().size(), 5);
    EXPECT_EQ(menu.FindItem(140), nullptr);
    EXPECT_EQ(menu.FindItem(141), nullptr);
    EXPECT_TRUE(menu.FindItem(130)->menuItem->isSeparator());

    EXPECT_EQ(menu.FindItem(110)->actionType, 1);
    EXPECT_EQ(menu.FindItem(110)->parameters, std::vector<std::int32_t>{3});
    // The stat id 4 comes first, then its two p values.
    EXPECT_EQ(menu.FindItem(120)->parameters, (std::vector<std::int32_t>{4, 1, 2}));
    EXPECT_FALSE(menu.IsEnabled(120)); // "yes" is not "1"
    EXPECT_TRUE(menu.IsEnabled(110));
    // stat is read after action and wins.
    EXPECT_EQ(menu.FindItem(150)->actionType, 2);
    EXPECT_EQ(menu.FindItem(150)->parameters, (std::vector<std::int32_t>{7, 5}));
    EXPECT_FALSE(menu.IsEnabled(150));

    const THMIMainMenu::Item* leagues = menu.FindSpecialMenu(THMIMainMenu::Leagues);
    ASSERT_NE(leagues, nullptr);
    EXPECT_EQ(leagues->id, 100);
    // The insertmenu element comes after 110, 120 and the separator, so it sits at position 3 of
    // menu 100.
    EXPECT_EQ(leagues->insertPosition, 3);
    EXPECT_EQ(menu.FindItem(210)->parentId, 200);
    QAction stranger;
    // An action that no item owns maps to id 0.
    EXPECT_EQ(menu.ItemId(&stranger), 0);
}

// A definition or an item's picture that is a device or a FIFO is refused
// unread and without waiting: no menu, or an item without picture.
TEST_F(MainMenuTest, ADefinitionOrPictureThatIsNotARegularFileIsRefusedUnread) {
    for (const char* name : {"mainmenu.xml", "item.bmp"}) {
        const testsupport::TempFolder outside;
        // Gives one path for each kind of non-regular file named after the given name, outside the
        // folder the menu writes to.
        const testsupport::NonRegularFiles files(outside.path(), QLatin1String(name));
        for (const auto& [kind, path] : files.cases()) {
            QMainWindow window;
            THMIMainMenu menu(&window, window.menuBar(), texts_, settingsFile());
            const bool picture = name == QLatin1String("item.bmp");
            // For the picture case, a one-item definition whose icon points at the non-regular
            // path.
            const QByteArray withPicture = "<mainmenu><menu id=\"100\" caption=\"101\"><item "
                                           "id=\"110\" caption=\"111\"><icon iconref=\"1\"/>"
                                           "</item></menu><icons><icon id=\"1\" filename=\"" +
                                           path.toUtf8() + "\"/></icons></mainmenu>";
            menu.BeginBuild();
            {
                // The definition case hands the non-regular path to the reader as the definition
                // itself.
                TMainMenuXML reader(
                    menu,
                    platform::toFileName(picture ? folder_.write("mainmenu.xml", withPicture)
                                                 : path),
                    nullptr, nullptr);
            }
            menu.EndBuild();
            // With a refused picture, the menu is still built and has one top menu; with a refused
            // definition there are none.
            EXPECT_EQ(window.menuBar()->actions().size(), picture ? 1 : 0) << name << " " << kind;
            if (picture && menu.FindItem(110))
                EXPECT_TRUE(menu.FindItem(110)->menuItem->icon().isNull()) << kind;
        }
        // The FIFO must never have been opened, since opening one could block waiting for a
        // writer.
        EXPECT_FALSE(files.fifoOpened()) << name;
    }
}

// A definition past a few megabytes, or an item's picture larger than any
// picture file, is refused unread: no menu, or an item without picture.
TEST_F(MainMenuTest, ADefinitionOrPictureLargerThanAnyOfItsKindIsRefusedUnread) {
    constexpr qint64 definitionLimit = 4 * 1024 * 1024;
    // 16 MiB * 3 / 2 + 1 MiB = 26214400 bytes.
    constexpr qint64 largestPictureFile = 16 * 1024 * 1024 * 3 / 2 + 1024 * 1024;
    // The menus built from the definition, and whether item 110 has a picture.
    const auto built = [&](const QString& definitionFile) {
        QMainWindow window;
        THMIMainMenu menu(&window, window.menuBar(), texts_, settingsFile());
        menu.BeginBuild();
        { TMainMenuXML reader(menu, platform::toFileName(definitionFile), nullptr, nullptr); }
        menu.EndBuild();
        const THMIMainMenu::Item* item = menu.FindItem(110);
        // Counts the top menus and tells whether item 110 ended up with an icon.
        return std::pair{window.menuBar()->actions().size(),
                         item && !item->menuItem->icon().isNull()};
    };
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QBuffer bitmap;
    bitmap.open(QIODevice::WriteOnly);
    // An 8 by 8 BMP made in memory, used as the contents of the picture file.
    picture.save(&bitmap, "BMP");
    // Each entry gives a file name, its size limit, its contents and a check that is true when the
    // file was used. The definition check wants both top menus; the picture check wants an icon on
    // item 110.
    testsupport::expectEachRefusesFilesPastItsLimit({
        {"mainmenu.xml", definitionLimit, definition,
         [&](const QString& path) { return built(path).first == 2; }},
        {"item.bmp", largestPictureFile, bitmap.data(),
         [&](const QString& path) {
             return built(folder_.write("mainmenu.xml",
                                        "<mainmenu><menu id=\"100\" caption=\"101\"><item "
                                        "id=\"110\" caption=\"111\"><icon iconref=\"1\"/>"
                                        "</item></menu><icons><icon id=\"1\" filename=\"" +
                                            path.toUtf8() + "\"/></icons></mainmenu>"))
                 .second;
         }},
    });
}

TEST_F(MainMenuTest, ItemsAgeAfterADayOfUseAndTimesAreKept) {
    {
        platform::IniFile key(settingsFile());
        // ElapsedTime is the current total; the "0-1" and "0-2" keys hold the times at which items
        // 1 and 2 under parent 0 were first seen.
        key.writeString("MainMenu", "ElapsedTime", "90000");
        key.writeString("MainMenu", "0-1", "1000");
        key.writeString("MainMenu", "0-2", "5000");
    }
    {
        // No menu bar is needed, since items are added directly rather than read from a
        // definition.
        THMIMainMenu menu(&window_, nullptr, texts_, settingsFile());
        // 90000 - 1000 = 89000 s, past a day of 86400 s, so the item is aged; 90000 - 5000 = 85000
        // s is not.
        EXPECT_TRUE(menu.AddItem(0, 1, nullptr, false, 0, 11)->aged);  // 89000 s
        EXPECT_FALSE(menu.AddItem(0, 2, nullptr, false, 0, 12)->aged); // 85000 s
        // An item with no stored time starts at the current elapsed time.
        const THMIMainMenu::Item* fresh = menu.AddItem(0, 3, nullptr, false, 0, 13);
        EXPECT_FALSE(fresh->aged);
        EXPECT_GE(fresh->firstSeen, 90000u);
        // Passing true makes an item aged from the start, with a first-seen time of 0.
        const THMIMainMenu::Item* known = menu.AddItem(0, 4, nullptr, true, 0, 14);
        EXPECT_TRUE(known->aged);
        EXPECT_EQ(known->firstSeen, 0u);
        // Separators read no value and get an id of their own.
        const THMIMainMenu::Item* separator = menu.AddSeparator(1);
        EXPECT_NE(separator->id, 0);
        // Resetting restarts the item's clock at the current elapsed time, which is at least
        // 90000.
        menu.ResetItemAge(1);
        EXPECT_GE(menu.FindItem(1)->firstSeen, 90000u);
    }
    // The menu has been destroyed, so the times it wrote can now be read back from the file.
    platform::IniFile key(settingsFile());
    EXPECT_GE(key.readInteger("MainMenu", "ElapsedTime", 0), 90000);
    EXPECT_GE(key.readInteger("MainMenu", "0-1", 0), 90000);
    EXPECT_EQ(key.readInteger("MainMenu", "0-2", 0), 5000);
    EXPECT_GE(key.readInteger("MainMenu", "0-3", 0), 90000);
    // An item that is aged from the start is stored as "0".
    EXPECT_EQ(key.readString("MainMenu", "0-4"), "0");
}

TEST_F(MainMenuTest, ClearSubMenuKeepsOnlyTheSeparatorsDirectlyBelow) {
    THMIMainMenu menu(&window_, nullptr, texts_, settingsFile());
    // The tree: 1 at the top holds 2, a separator and 4; 2 holds 3 and its own separator.
    menu.AddItem(0, 1, nullptr, true, 0, 10);
    menu.AddItem(1, 2, nullptr, true, 0, 10);
    menu.AddSeparator(1);
    menu.AddItem(2, 3, nullptr, true, 0, 10);
    menu.AddSeparator(2);
    menu.AddItem(1, 4, nullptr, true, 0, 10)->tag = 1;
    // Item 4 is marked not clearable, so clearing 1 must keep it.
    menu.SetClearable(4, false);

    // Items 2 and 3, and the separator under 2, go; 4 and the separator directly below 1 stay.
    EXPECT_TRUE(menu.ClearSubMenu(1, false, true));
    EXPECT_EQ(menu.FindItem(2), nullptr);
    EXPECT_EQ(menu.FindItem(3), nullptr);
    ASSERT_NE(menu.FindItem(4), nullptr);
    // Item 1, its own separator and the item kept as not clearable.
    EXPECT_EQ(menu.FindItem(1)->menuItem->menu()->actions().size(), 2);

    EXPECT_TRUE(menu.RemoveItemsByTag(1));
    // The first call removes item 4, the only item with tag 1, so the second finds nothing and
    // returns false.
    EXPECT_FALSE(menu.RemoveItemsByTag(1));
    // Deleting item 1 also drops its lookup entry.
    menu.DeleteItem(1);
    EXPECT_EQ(menu.FindItem(1), nullptr);
}

} // namespace
