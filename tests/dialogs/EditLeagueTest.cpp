/*
 * Drives the league edit dialog through the started dialog library and checks its four mode radio
 * buttons. The enabled value is a bit mask, with bit mode - 1 set for each enabled mode. The
 * expert flag shows modes 2 and 4; with it off the dialog is compact. Each call's driver answers
 * the modal dialog, and the test then reads the choice and expert values back.
 */
#include "DialogTest.h"

#include <QCheckBox>
#include <QRadioButton>

namespace {

// Radio buttons top to bottom and the mode each stands for.
const char* const modeButtons[] = {"RadioButtonSelect1", "RadioButtonSelect2", "RadioButtonSelect4",
                                   "RadioButtonSelect3"};

QRadioButton* modeButton(QWidget* dialog, int mode) {
    // modeButtons is indexed by mode - 1, so mode must be 1 to 4; on screen mode 4 is third and
    // mode 3 fourth.
    return dialog->findChild<QRadioButton*>(modeButtons[mode - 1]);
}

int checkedMode(QWidget* dialog) {
    for (int mode = 1; mode <= 4; ++mode)
        if (modeButton(dialog, mode)->isChecked())
            return mode;
    // 0 when no button is checked.
    return 0;
}

using EditLeagueTest = DialogTest;

TEST_F(EditLeagueTest, StartingChoiceFollowsTheEnabledModesAndTheLayout) {
    // Each case gives the enabled mask, the expert flag, the starting choice, the mode expected
    // checked, and whether OK is enabled. With 12, binary 1100, only modes 3 and 4 are enabled;
    // with 0 none is and OK stays off.
    const struct {
        uint16_t enabled, expert, choice;
        int checked;
        bool okEnabled;
    } cases[] = {
        {15, 1, 2, 2, true}, {15, 1, 0, 1, true}, // 0 counts as 1
        {15, 1, 9, 1, true},                      // above 4 too
        {12, 1, 1, 3, true},                      // mode 1 disabled: the lowest enabled
        {12, 0, 4, 3, true},                      // compact: mode 4 becomes 3
        {15, 0, 2, 3, true}, {0, 1, 3, 1, false}, // nothing enabled
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "enabled " << c.enabled << " expert " << c.expert
                                        << " choice " << c.choice);
        uint16_t expert = c.expert, choice = c.choice;
        ModalDriver driver([&](QWidget* d) {
            EXPECT_EQ(checkedMode(d), c.checked);
            for (int mode = 1; mode <= 4; ++mode)
                EXPECT_EQ(modeButton(d, mode)->isEnabled(), bool((c.enabled >> (mode - 1)) & 1));
            EXPECT_EQ(modeButton(d, 2)->isVisible(), c.expert == 1);
            EXPECT_EQ(modeButton(d, 4)->isVisible(), c.expert == 1);
            EXPECT_EQ(d->findChild<QWidget*>("ButtonOK")->isEnabled(), c.okEnabled);
            click(d, "ButtonCancel");
        });
        library().EditLeague(c.enabled, expert, choice);
        EXPECT_TRUE(driver.acted());
        // Cancel sets choice to 0, while expert keeps its value.
        EXPECT_EQ(choice, 0);
        EXPECT_EQ(expert, c.expert);
    }
}

TEST_F(EditLeagueTest, OkAnswersTheModeAndTheExpertBox) {
    uint16_t expert = 0, choice = 1;
    ModalDriver driver([](QWidget* d) {
        // The compact height, kept to check that expert mode enlarges the dialog.
        const int compactHeight = d->height();
        d->findChild<QCheckBox*>("TntCheckBoxExpertMode")->click();
        EXPECT_TRUE(modeButton(d, 4)->isVisible());
        EXPECT_GT(d->height(), compactHeight);
        modeButton(d, 4)->click(); // the XML file, third on screen
        click(d, "ButtonOK");
    });
    library().EditLeague(15, expert, choice);
    // OK answers the mode picked, 4, and the expert box now on.
    EXPECT_EQ(choice, 4);
    EXPECT_EQ(expert, 1);

    ModalDriver compact([](QWidget* d) {
        d->findChild<QCheckBox*>("TntCheckBoxExpertMode")->click(); // off again
        // Starting from choice 2 in expert mode, turning expert off moves the check to mode 3.
        EXPECT_EQ(checkedMode(d), 3);
        EXPECT_FALSE(modeButton(d, 2)->isVisible());
        click(d, "ButtonOK");
    });
    choice = 2;
    library().EditLeague(15, expert, choice);
    // OK then answers mode 3 and expert 0.
    EXPECT_EQ(choice, 3);
    EXPECT_EQ(expert, 0);
}

} // namespace
