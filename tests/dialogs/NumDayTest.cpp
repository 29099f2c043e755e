/*
 * Drives the matchday picker through a ModalDriver and checks what SelectNumDay and
 * SelectNumDayInterval write back. Each case scripts one user action on the list or the buttons.
 * It then compares the answered value and whether the dialog appeared at all. A count of zero, or
 * a preset day past the count, must show nothing and answer 0.
 */
#include "DialogTest.h"

#include <QListWidget>
#include <vector>

namespace {

// Given as the first argument of SelectNumDay; the dialog it opens is expected to carry the title
// "Open a matchday".
constexpr int32_t openMatchdayTitle = 60000;

QListWidget* daysList(QWidget* dialog) {
    return dialog->findChild<QListWidget*>("ListBoxDays");
}

// What the user does in the picker.
enum class Act { Ok, Cancel, ClickThirdThenOk, DoubleClickSecond };

void act(QWidget* dialog, Act action) {
    QListWidget* list = daysList(dialog);
    switch (action) {
    case Act::Ok:
        click(dialog, "ButtonOK");
        break;
    case Act::Cancel:
        click(dialog, "ButtonCancel");
        break;
    case Act::ClickThirdThenOk:
        list->setCurrentRow(2);
        click(dialog, "ButtonOK");
        break;
    case Act::DoubleClickSecond: // the first click of the two selects the line
        list->setCurrentRow(1);
        emit list->itemDoubleClicked(list->item(1));
        break;
    }
}

using NumDayTest = DialogTest;

TEST_F(NumDayTest, SelectNumDayAnswersTheChosenMatchday) {
    // List rows are days 1..count, so row r answers r + 1: clicking row 2 answers 3 and
    // double-clicking row 1 answers 2. A preset day of 5 is preselected, so OK alone answers 5.
    const struct {
        uint16_t count, day;
        Act action;
        uint16_t expected;
        bool shows;
    } cases[] = {
        {10, 5, Act::Ok, 5, true},
        {10, 5, Act::Cancel, 0, true},
        {10, 0, Act::Ok, 0, true}, // nothing selected
        {10, 0, Act::ClickThirdThenOk, 3, true},
        {10, 10, Act::DoubleClickSecond, 2, true},
        {0, 0, Act::Ok, 0, false},
        {4, 5, Act::Ok, 0, false}, // a day beyond the count
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "count " << c.count << " day " << c.day);
        // A per-case copy of the preset, which the call overwrites.
        uint16_t day = c.day;
        ModalDriver driver([&](QWidget* dialog) {
            EXPECT_EQ(dialog->windowTitle(), QString("Open a matchday"));
            EXPECT_EQ(daysList(dialog)->count(), c.count);
            act(dialog, c.action);
        });
        library().SelectNumDay(openMatchdayTitle, c.count, day);
        EXPECT_EQ(day, c.expected);
        EXPECT_EQ(driver.acted(), c.shows);
    }
}

TEST_F(NumDayTest, SelectNumDayIntervalAnswersThePositionInTheGivenList) {
    const std::vector<uint16_t> days = {3, 7, 12, 20};
    // Position is 1-based in the given list: 2 preselects row 1, and picking the third row answers
    // position 3, not the day 12.
    uint16_t position = 2;
    QStringList lines;
    ModalDriver driver([&](QWidget* dialog) {
        for (int i = 0; i < daysList(dialog)->count(); ++i)
            lines << daysList(dialog)->item(i)->text();
        EXPECT_EQ(daysList(dialog)->currentRow(), 1);
        act(dialog, Act::ClickThirdThenOk);
    });
    library().SelectNumDayInterval(openMatchdayTitle, days, position);
    EXPECT_EQ(lines, QStringList({"3", "7", "12", "20"}));
    EXPECT_EQ(position, 3);

    position = 5; // beyond the list
    // Its callback runs only if a dialog appears; acted() must stay false.
    ModalDriver never([](QWidget* dialog) { click(dialog, "ButtonCancel"); });
    library().SelectNumDayInterval(openMatchdayTitle, days, position);
    EXPECT_EQ(position, 0);
    EXPECT_FALSE(never.acted());
}

} // namespace
