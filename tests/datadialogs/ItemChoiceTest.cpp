#include "ItemChoice.h"
#include "RightClick.h"
#include "TestApplication.h"

#include <functional>
#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QtTest/QTest>
#include <QVBoxLayout>

namespace {

// A shown dialog with a list of four teams, "Bayern" made current by the
// code once the list is connected, and a default button that accepts it.
// `rowSetByChoice`, when not -1, is the row each choice then sets, as a page
// refilled by its choice does. The rows the list ran its choice or its act on
// are kept.
struct TeamsDialog {
    explicit TeamsDialog(bool acts = false, int rowSetByChoice = -1)
        : list(new QListWidget(&dialog)) {
        list->addItems({"Ajax", "Bayern", "Celtic", "Lyon"});
        auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
        ok->setDefault(true);
        QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(list);
        layout->addWidget(ok);
        const auto run = [this, rowSetByChoice] {
            chosenRows.push_back(list->currentRow());
            if (rowSetByChoice >= 0)
                list->setCurrentRow(rowSetByChoice);
        };
        if (acts)
            OnItemActivated(list, run);
        else
            OnItemChosen(list, run);
        list->setCurrentRow(1);
        dialog.show();
    }
    void Click(int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(list, key, modifiers);
    }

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
    TeamsDialog teams(false, 0);
    teams.Press(Qt::Key_End);
    EXPECT_EQ(teams.chosenRows, std::vector<int>{3});
    EXPECT_EQ(teams.list->currentRow(), 0);
    teams.Press(Qt::Key_Down);
    EXPECT_EQ(teams.chosenRows, (std::vector<int>{3, 1}));
}

TEST_F(ItemChoiceTest, AKeyTheListLeavesStillReachesTheDialog) {
    for (const bool acts : {false, true}) {
        TeamsDialog teams(acts);
        teams.Press(Qt::Key_Escape);
        EXPECT_EQ(teams.dialog.result(), QDialog::Rejected) << acts;
        EXPECT_FALSE(teams.dialog.isVisible()) << acts;
        EXPECT_TRUE(teams.chosenRows.empty()) << acts;
    }
}

// In a list whose click acts, the keys that move only select; Enter or Space
// acts once on the current row and goes no further: the dialog's default
// button is not pressed.
TEST_F(ItemChoiceTest, InAnActingListTheKeysMoveAndEnterOrSpaceActsOnce) {
    struct Case {
        const char* what;
        std::function<void(TeamsDialog&)> act;
        std::vector<int> actedRows;
        int currentRow;
    };
    const Case cases[] = {
        {"the code sets a row", [](TeamsDialog& d) { d.list->setCurrentRow(3); }, {}, 3},
        {"a click", [](TeamsDialog& d) { d.Click(3); }, {3}, 3},
        {"Down", [](TeamsDialog& d) { d.Press(Qt::Key_Down); }, {}, 2},
        {"End, then Home",
         [](TeamsDialog& d) {
             d.Press(Qt::Key_End);
             d.Press(Qt::Key_Home);
         },
         {},
         0},
        {"Page down", [](TeamsDialog& d) { d.Press(Qt::Key_PageDown); }, {}, 3},
        {"a typed letter", [](TeamsDialog& d) { d.Press(Qt::Key_L); }, {}, 3},
        {"Return", [](TeamsDialog& d) { d.Press(Qt::Key_Return); }, {1}, 1},
        {"Enter of the keypad",
         [](TeamsDialog& d) { d.Press(Qt::Key_Enter, Qt::KeypadModifier); },
         {1},
         1},
        {"Space", [](TeamsDialog& d) { d.Press(Qt::Key_Space); }, {1}, 1},
        {"Down, Down, then Return",
         [](TeamsDialog& d) {
             d.Press(Qt::Key_Down);
             d.Press(Qt::Key_Down);
             d.Press(Qt::Key_Return);
         },
         {3},
         3},
        {"Return held down",
         [](TeamsDialog& d) {
             for (const bool repeated : {false, true, true}) {
                 QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(),
                                repeated);
                 QApplication::sendEvent(d.list, &held);
             }
         },
         {1},
         1},
        {"Return with no current row",
         [](TeamsDialog& d) {
             d.list->setCurrentRow(-1);
             d.Press(Qt::Key_Return);
         },
         {},
         -1},
    };
    for (const Case& c : cases) {
        TeamsDialog teams(true);
        c.act(teams);
        EXPECT_EQ(teams.chosenRows, c.actedRows) << c.what;
        EXPECT_EQ(teams.list->currentRow(), c.currentRow) << c.what;
        EXPECT_TRUE(teams.dialog.isVisible()) << c.what;
    }
}

// A right click only opens the popup of the window around the list: in a list
// that chooses as in one that acts, the row under the pointer is neither
// chosen nor made current, and a left click still is.
TEST_F(ItemChoiceTest, ARightClickMovesNoRowAndStillOpensThePopup) {
    for (const bool acts : {false, true}) {
        TeamsDialog teams(acts);
        teams.dialog.setContextMenuPolicy(Qt::CustomContextMenu);
        int popups = 0;
        QObject::connect(&teams.dialog, &QWidget::customContextMenuRequested,
                         [&popups] { ++popups; });
        datadialogstest::RightClick(teams.list, 3);
        EXPECT_EQ(teams.list->currentRow(), 1) << acts;
        EXPECT_EQ(teams.list->selectedItems(), QList<QListWidgetItem*>{teams.list->item(1)})
            << acts;
        EXPECT_TRUE(teams.chosenRows.empty()) << acts;
        EXPECT_EQ(popups, 1) << acts;
        teams.Click(3);
        EXPECT_EQ(teams.chosenRows, std::vector<int>{3}) << acts;
    }
}

} // namespace
