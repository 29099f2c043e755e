#include "ItemChoice.h"
#include "TestApplication.h"

#include <functional>
#include <gtest/gtest.h>
#include <QDialog>
#include <QListWidget>
#include <QtTest/QTest>
#include <QVBoxLayout>

namespace {

// A shown dialog with a list of four teams, "Bayern" made current by the
// code once the choices are connected; `rowSetByChoice`, when not -1, is the
// row each choice then sets, as a page refilled by its choice does.
struct TeamsDialog {
    explicit TeamsDialog(int rowSetByChoice = -1) : list(new QListWidget(&dialog)) {
        list->addItems({"Ajax", "Bayern", "Celtic", "Lyon"});
        (new QVBoxLayout(&dialog))->addWidget(list);
        OnItemChosen(list, [this, rowSetByChoice] {
            chosenRows.push_back(list->currentRow());
            if (rowSetByChoice >= 0)
                list->setCurrentRow(rowSetByChoice);
        });
        list->setCurrentRow(1);
        dialog.show();
    }
    void Click(int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }
    void Press(Qt::Key key) { QTest::keyClick(list, key); }

    QDialog dialog;
    QListWidget* list;
    std::vector<int> chosenRows;
};

class ItemChoiceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::ensureGuiApplication(); }
};

TEST_F(ItemChoiceTest, EachChoiceOfTheUserCountsOnceAndARowSetByTheCodeNever) {
    struct Case {
        const char* what;
        std::function<void(TeamsDialog&)> act;
        std::vector<int> chosenRows;
    };
    const Case cases[] = {
        {"the code sets a row", [](TeamsDialog& d) { d.list->setCurrentRow(3); }, {}},
        {"a click on another item", [](TeamsDialog& d) { d.Click(3); }, {3}},
        {"a click on the current item", [](TeamsDialog& d) { d.Click(1); }, {1}},
        {"Down", [](TeamsDialog& d) { d.Press(Qt::Key_Down); }, {2}},
        {"End, then Home",
         [](TeamsDialog& d) {
             d.Press(Qt::Key_End);
             d.Press(Qt::Key_Home);
         },
         {3, 0}},
        {"Up on the first row",
         [](TeamsDialog& d) {
             d.list->setCurrentRow(0);
             d.Press(Qt::Key_Up);
         },
         {}},
        {"a typed letter", [](TeamsDialog& d) { d.Press(Qt::Key_L); }, {3}},
    };
    for (const Case& c : cases) {
        TeamsDialog teams;
        c.act(teams);
        EXPECT_EQ(teams.chosenRows, c.chosenRows) << c.what;
    }
}

TEST_F(ItemChoiceTest, ARowTheChoiceItselfSetsIsNoFurtherChoice) {
    TeamsDialog teams(0);
    teams.Press(Qt::Key_End);
    EXPECT_EQ(teams.chosenRows, std::vector<int>{3});
    EXPECT_EQ(teams.list->currentRow(), 0);
    teams.Press(Qt::Key_Down);
    EXPECT_EQ(teams.chosenRows, (std::vector<int>{3, 1}));
}

TEST_F(ItemChoiceTest, AKeyTheListLeavesStillReachesTheDialog) {
    TeamsDialog teams;
    bool rejected = false;
    QObject::connect(&teams.dialog, &QDialog::rejected, [&rejected] { rejected = true; });
    teams.Press(Qt::Key_Escape);
    EXPECT_TRUE(rejected);
    EXPECT_TRUE(teams.chosenRows.empty());
}

} // namespace
