/*
 * Tests the two list helpers used by the data dialogs against real QListWidget objects, inside a
 * GUI application that the suite creates once. TMinuteList maps stored minute values to item texts
 * and back, including added time. TPlayerLists is expected to sort players by name or by position
 * and to place a new entry after an equal one.
 */
#include "MinuteList.h"
#include "PlayerLists.h"
#include "TestApplication.h"

#include <gtest/gtest.h>
#include <QListWidget>

namespace {

class ListsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::ensureGuiApplication(); }
};

TEST_F(ListsTest, MinuteItemsAndStoredMinutesAnswerEachOther) {
    // With these arguments the list has 110 items. Stored values 91 to 100 show as second-half
    // added time ("90 (+1)" to "90 (+10)") and 101 to 110 as first-half added time, so 101 reads
    // "45 (+1)".
    const TMinuteList minutes(90, 100);
    QListWidget list;
    minutes.Fill(&list, false, QString(), QPixmap(), QPixmap());
    ASSERT_EQ(list.count(), 110);
    struct Case {
        int stored;
        const char* text;
    };
    for (const Case& c :
         {Case{1, "1"}, Case{45, "45"}, Case{101, "45 (+1)"}, Case{110, "45 (+10)"}, Case{46, "46"},
          Case{90, "90"}, Case{91, "90 (+1)"}, Case{100, "90 (+10)"}}) {
        EXPECT_TRUE(minutes.SelectMinuteItem(&list, c.stored, false)) << c.stored;
        EXPECT_EQ(list.currentItem()->text(), QLatin1String(c.text)) << c.stored;
        EXPECT_EQ(minutes.MinuteOfSelectedItem(&list, false), c.stored) << c.text;
    }
    // A plain list has no item for stored 0, so selecting it fails and reading back answers 0.
    EXPECT_FALSE(minutes.SelectMinuteItem(&list, 0, false));
    EXPECT_EQ(minutes.MinuteOfSelectedItem(&list, false), 0);

    QListWidget cards;
    // With true, an extra item carrying the given text stands for stored 0.
    minutes.Fill(&cards, true, QStringLiteral("N/S"), QPixmap(), QPixmap());
    EXPECT_TRUE(minutes.SelectMinuteItem(&cards, 0, true));
    EXPECT_EQ(cards.currentItem()->text(), QStringLiteral("N/S"));
    EXPECT_EQ(minutes.MinuteOfSelectedItem(&cards, true), 0);
    EXPECT_TRUE(minutes.SelectMinuteItem(&cards, 103, true));
    EXPECT_EQ(cards.currentItem()->text(), QStringLiteral("45 (+3)"));
}

QStringList Texts(const QListWidget& list) {
    QStringList texts;
    for (int row = 0; row < list.count(); ++row)
        texts << list.item(row)->text();
    return texts;
}

TEST_F(ListsTest, PlayersSortByNameOrByPositionAndANewOneFollowsAnEqualOne) {
    TPlayerLists lists({});
    QListWidget list;
    const std::vector<TPlayerLists::Entry> players = {
        {"raul", 4, 1}, {"Casillas", 1, 2}, {"Zidane", 3, 3}, {"Baraja", 3, 4}};
    lists.FillPlayerList(&list, players);
    EXPECT_EQ(Texts(list), (QStringList{"Baraja", "Casillas", "raul", "Zidane"}));
    lists.SetSortByJob(true);
    lists.ResortPlayerList(&list);
    // Sorted by position, Baraja and Zidane share position 3 and keep their name order between
    // them.
    EXPECT_EQ(Texts(list), (QStringList{"Casillas", "Baraja", "Zidane", "raul"}));
    EXPECT_EQ(TPlayerLists::PlayerOf(list.item(3)), 1) << "each row keeps its player";
    // Same name and position as row 1, so the new player 9 lands directly after player 4.
    lists.InsertPlayerSorted(&list, {"Baraja", 3, 9});
    EXPECT_EQ(Texts(list), (QStringList{"Casillas", "Baraja", "Baraja", "Zidane", "raul"}));
    EXPECT_EQ(TPlayerLists::EntryOf(list.item(1)).player, 4);
    EXPECT_EQ(TPlayerLists::EntryOf(list.item(2)).player, 9);
    EXPECT_EQ(TPlayerLists::EntryOf(list.item(2)).position, 3);
    // Position 4 puts it among raul's group, and the name "Baraja" sorts before "raul", so it
    // takes row 4 and pushes player 1 to row 5.
    lists.InsertPlayerSorted(&list, {"Baraja", 4, 10});
    EXPECT_EQ(Texts(list).last(), QStringLiteral("raul"));
    EXPECT_EQ(TPlayerLists::PlayerOf(list.item(4)), 10);
    EXPECT_EQ(TPlayerLists::PlayerOf(list.item(5)), 1);
}

} // namespace
