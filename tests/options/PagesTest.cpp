/*
 * Drives the options dialog through its pages by the object names of its widgets, then checks what
 * reaches the settings object and what is written to the settings key. The Pages fixture wraps the
 * control lookup in helpers that tick a button, pick a combo entry, pick a list row, click a
 * button or read a combo's text. Most tests follow one order: seed settings_, build a dialog with
 * Dialog(), change widgets, then press OK or Cancel, and read back with Reread() or straight from
 * settings_. Several checks read settings_ before OK, because switching a selector's entry stores
 * the shown values into settings_ at once.
 */
#include "OptionsTest.h"

#include "ColorNameComboBox.h"
#include "ProgramFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

using optionstest::control;

class Pages : public optionstest::OptionsDialogTest {
protected:
    // Every helper looks a widget up by object name, so the tests read as a list of user steps.
    template <typename Control> Control* Find(const TFormCfgDlg& dialog, const char* name) {
        return control<Control>(dialog, name);
    }
    // QAbstractButton covers both check boxes and radio buttons; setChecked only emits toggled,
    // unlike Click, which also emits clicked.
    void Check(const TFormCfgDlg& dialog, const char* name, bool on) {
        Find<QAbstractButton>(dialog, name)->setChecked(on);
    }
    // setCurrentIndex emits currentIndexChanged but not activated, so handlers bound to activated
    // need the signal emitted by hand, as the XML test does.
    void Choose(const TFormCfgDlg& dialog, const char* name, int entry) {
        Find<QComboBox>(dialog, name)->setCurrentIndex(entry);
    }
    void Row(const TFormCfgDlg& dialog, const char* name, int row) {
        Find<QListWidget>(dialog, name)->setCurrentRow(row);
    }
    void Click(const TFormCfgDlg& dialog, const char* name) {
        Find<QAbstractButton>(dialog, name)->click();
    }
    // Returns the text the combo shows, which is how tests check the mapping from a stored number
    // to a list entry.
    QString Shown(const TFormCfgDlg& dialog, const char* name) {
        return Find<QComboBox>(dialog, name)->currentText();
    }
};

// Sets one or more controls on each page, presses OK, and checks every value on a fresh read, not
// on settings_.
TEST_F(Pages, EveryPageReachesTheSettingsKeyOnOk) {
    const auto dialog = Dialog();
    Check(*dialog, "CheckBoxFontBold", true);
    Find<QComboBox>(*dialog, "ComboBoxFontSize")->setEditText("14");
    // The human card radio stores 1 as the referee card image.
    Check(*dialog, "RadioButtonStatisticCardHuman", true);
    // Unticking goals from penalties clears stat day 2 only; stat day 1 stays on.
    Check(*dialog, "CheckBoxStatisticGoalsPenalties", false);
    Check(*dialog, "CheckBoxStatisticTeamBlazon", false);
    // Most of these lists store index plus one: index 5 reads back as number 4 = 6, index 11 as
    // number 13 = 12, index 2 as number 17 = 3.
    Choose(*dialog, "ComboBoxStatisticsSerialMinimum", 5);
    Choose(*dialog, "ComboBoxStatFormDays", 11);
    Choose(*dialog, "ComboBoxHistoryLeagues", 2);
    // Entry 0 of this list is "All", stored as 0, so index 3 stores 3.
    Choose(*dialog, "ComboBoxlStatisticVariousNextDays", 3);
    // The first entry of this list shows 2, so index 0 reads back as number 3 = 2.
    Choose(*dialog, "ComboBoxStatisticVariousLastDays", 0);
    Check(*dialog, "CheckBoxStatisticLastDaysDividePer2", false);
    Check(*dialog, "CheckBoxStatisticVariousLastDaysGames", false);
    // Unticking the grid with the default axis clears option 6 and leaves option 7 on.
    Check(*dialog, "CheckBoxGridPrint", false);
    // Again index plus one: grid step 4 gives chart number 1 = 5, line size 1 gives chart number 3
    // = 2, line style 2 gives 3.
    Choose(*dialog, "ComboBoxGridStep", 4);
    Choose(*dialog, "ComboBoxlLineSize", 1);
    Choose(*dialog, "ComboBoxLineStyle", 2);
    Check(*dialog, "CheckBoxSaveAddTitle", false);
    Check(*dialog, "CheckBoxSaveTextASCII", true);
    // The external style sheet radio stores 3 in save parameter (1, 1).
    Check(*dialog, "RadioButtonSaveHTMLCSSExternFile", true);
    Choose(*dialog, "ComboBoxSaveHTMLGraphicFormat", 1);
    // Format index 1 stores 2 in save parameter (1, 2); size index 31 stores 32 in number 18.
    Choose(*dialog, "ComboBoxSaveHTMLGraphicSize", 31);
    // The folder reads back with a '/' appended.
    Find<QLineEdit>(*dialog, "EditSaveTextFolder")->setText(noPlugins_.path());
    Check(*dialog, "CheckBoxXMLFileInclude", true);
    Check(*dialog, "CheckBoxEditPostponedGame", true);
    Check(*dialog, "CheckBoxEditLinkedGames", false);
    PressOK(*dialog);

    const auto read = Reread();
    EXPECT_TRUE(read->GetFontBold(1));
    EXPECT_EQ(read->GetFontSize(1), 14);
    EXPECT_EQ(read->GetRefereeCardImage(), 1);
    EXPECT_FALSE(read->GetStatDay(2));
    EXPECT_TRUE(read->GetStatDay(1));
    EXPECT_FALSE(read->GetShowTeamBlazons(1));
    EXPECT_EQ(read->GetNumber(4), 6) << "first streak kind";
    EXPECT_EQ(read->GetNumber(13), 12) << "last fixtures";
    EXPECT_EQ(read->GetNumber(17), 3);
    EXPECT_EQ(read->GetNumber(2), 3);
    EXPECT_EQ(read->GetNumber(3), 2);
    EXPECT_FALSE(read->GetOption(12));
    EXPECT_FALSE(read->GetOption(13));
    EXPECT_FALSE(read->GetOption(6));
    EXPECT_TRUE(read->GetOption(7));
    EXPECT_EQ(read->GetChartNumber(1), 5);
    EXPECT_EQ(read->GetChartNumber(3), 2);
    EXPECT_EQ(read->GetLineStyle(1), 3);
    EXPECT_FALSE(read->GetOption(1));
    EXPECT_TRUE(read->GetOption(8));
    EXPECT_EQ(read->GetSaveAsParam(1, 1), 3);
    EXPECT_EQ(read->GetSaveAsParam(1, 2), 2);
    EXPECT_EQ(read->GetNumber(18), 32);
    EXPECT_EQ(read->GetFolder(3), noPlugins_.path() + '/');
    EXPECT_EQ(read->GetSaveAsParam(3, 1), 1);
    EXPECT_TRUE(read->GetOption(9));
    EXPECT_FALSE(read->GetOption(11));
}

// A window writes its HTML page's pictures as png for the picture format 1,
// as gif for 2: the list names the format the setting gives.
TEST_F(Pages, ThePictureFormatListNamesTheFormatOfTheSetting) {
    // Each pass stores the format before building its own dialog, so the list is filled from that
    // value: 1 shows PNG, 2 shows GIF.
    for (const auto& [value, format] : {std::pair{1, "PNG"}, std::pair{2, "GIF"}}) {
        settings_->SetSaveAsParam(1, 2, value);
        const auto dialog = Dialog();
        EXPECT_EQ(Shown(*dialog, "ComboBoxSaveHTMLGraphicFormat").toStdString(), format);
    }
}

TEST_F(Pages, CancelWritesNothing) {
    // Saving first gives a key file to compare byte for byte after Cancel.
    ASSERT_TRUE(settings_->SaveSettings());
    const QByteArray before = testsupport::readFile(home_.Key().path());
    const auto dialog = Dialog();
    Check(*dialog, "CheckBoxEditPostponedGame", true);
    // Changes on three different pages, so a write from any one of them would alter the file.
    Choose(*dialog, "ComboBoxStatisticVariousHighestVrowds", 3);
    Check(*dialog, "RadioButtonSaveHTMLCSSInline", true);
    Find<QPushButton>(*dialog, "ButtonCancel")->click();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(testsupport::readFile(home_.Key().path()), before);
}

// A family that is not installed must select the family Qt substitutes for it, and a size that is
// no number is stored as 10.
TEST_F(Pages, FontsKeepTheKindShownAndASizeThatIsNoNumberIsTen) {
    settings_->SetFontName(1, "No Such Family");
    const auto dialog = Dialog();
    const auto* names = Find<QListWidget>(*dialog, "ListBoxFontName");
    ASSERT_GT(names->count(), 0);
    // QFontInfo reports the family actually used for the requested one, which is what the list
    // should select.
    const QString inUse = QFontInfo(QFont("No Such Family")).family();
    ASSERT_FALSE(names->findItems(inUse, Qt::MatchFixedString).isEmpty());
    // If row 0 were the substitute, a dialog that just selects the first row would pass, so the
    // fixture rules that out.
    ASSERT_NE(names->item(0)->text(), inUse) << "the fixture needs a first family not in use";
    EXPECT_EQ(names->currentItem()->text(), inUse)
        << "a family that is not installed shows the one drawn in its place";
    Find<QComboBox>(*dialog, "ComboBoxFontSize")->setEditText("12");
    Check(*dialog, "CheckBoxFontItalic", true);
    // Switching to the other font row writes the title font, entry 1, into settings_ before any
    // OK.
    Row(*dialog, "ListBoxFontTitle", 1);
    EXPECT_EQ(settings_->GetFontName(1), inUse) << "the title font is stored on switching";
    EXPECT_EQ(settings_->GetFontSize(1), 12);
    EXPECT_TRUE(settings_->GetFontItalic(1));
    // Row 1 is the body font, entry 2, whose size shows as 10.
    EXPECT_EQ(Find<QComboBox>(*dialog, "ComboBoxFontSize")->currentText(), "10")
        << "the body font is shown";
    // "big" is not a number; on OK font 2 is stored with size 10.
    Find<QComboBox>(*dialog, "ComboBoxFontSize")->setEditText("big");
    PressOK(*dialog);
    EXPECT_EQ(Reread()->GetFontSize(2), 10);
    EXPECT_EQ(Reread()->GetFontName(1), inUse);
}

TEST_F(Pages, AColourIsStoredWhenAnotherEntryOfItsPageIsChosen) {
    // Captured before the dialog so later checks compare with the seeded values.
    const TColorNameComboBox::Color c3 = settings_->GetColor(2, 8);
    const TColorNameComboBox::Color win = settings_->GetColor(2, 1);
    const auto dialog = Dialog();
    SelectPage(*dialog, 2);
    auto* colours = Find<TColorNameComboBox>(*dialog, "ColorNameComboBox1");
    // Page 2 lists 7 colour entries.
    EXPECT_EQ(Find<QListWidget>(*dialog, "ListBoxColorType")->count(), 7);
    colours->SetColorValue(0x123456);
    // Leaving row 0 stores its colour as item 7; row 1 then shows item 8.
    Row(*dialog, "ListBoxColorType", 1);
    EXPECT_EQ(settings_->GetColor(2, 7), 0x123456u);
    EXPECT_EQ(colours->ColorValue(), c3) << "C3 team shown";

    colours->SetColorValue(0x654321);
    // The colour picked here is never stored, because the page is left without choosing another
    // entry.
    SelectPage(*dialog, 3);
    // The first entry of page 3 shows colour (2, 1).
    EXPECT_EQ(colours->ColorValue(), win);
    PressOK(*dialog);
    const auto read = Reread();
    EXPECT_EQ(read->GetColor(2, 7), 0x123456u);
    EXPECT_EQ(read->GetColor(2, 8), c3) << "a page left without choosing an entry keeps its colour";

    // The relegation rows: the decider to stay up is item 11, going down 13.
    settings_->SetColor(2, 11, 0x0000AA);
    settings_->SetColor(2, 13, 0x00AA00);
    const auto table = Dialog();
    SelectPage(*table, 2);
    // Rows 5 and 6 show items 11 and 13, so rows on this page do not map to consecutive items.
    Row(*table, "ListBoxColorType", 5);
    EXPECT_EQ(Find<TColorNameComboBox>(*table, "ColorNameComboBox1")->ColorValue(), 0x0000AAu);
    Row(*table, "ListBoxColorType", 6);
    EXPECT_EQ(Find<TColorNameComboBox>(*table, "ColorNameComboBox1")->ColorValue(), 0x00AA00u);

    const auto again = Dialog();
    SelectPage(*again, 6);
    // Page 6 has 12 entries; its last row, 11, shows colour (5, 24).
    ASSERT_EQ(Find<QListWidget>(*again, "ListBoxColorType")->count(), 12);
    EXPECT_EQ(Find<QListWidget>(*again, "ListBoxColorType")->item(11)->text(), "11 and more");
    Row(*again, "ListBoxColorType", 11);
    EXPECT_EQ(Find<TColorNameComboBox>(*again, "ColorNameComboBox1")->ColorValue(),
              settings_->GetColor(5, 24));
}

TEST_F(Pages, NextMatchdaysAndPreviousGamesLists) {
    // Each case stores a number, then names the list and the text that list should show.
    struct Case {
        int number;
        int stored;
        const char* shown;
        const char* list;
    };
    // Next matchdays: 0 shows "All", 7 is no entry and shows "1". Previous games: 1 and 2 both
    // show "2", 7 shows "8", 9 selects nothing and shows "".
    for (const Case& c : {Case{2, 0, "All", "ComboBoxlStatisticVariousNextDays"},
                          Case{2, 3, "3", "ComboBoxlStatisticVariousNextDays"},
                          Case{2, 7, "1", "ComboBoxlStatisticVariousNextDays"},
                          Case{3, 1, "2", "ComboBoxStatisticVariousLastDays"},
                          Case{3, 2, "2", "ComboBoxStatisticVariousLastDays"},
                          Case{3, 6, "6", "ComboBoxStatisticVariousLastDays"},
                          Case{3, 7, "8", "ComboBoxStatisticVariousLastDays"},
                          Case{3, 9, "", "ComboBoxStatisticVariousLastDays"}}) {
        settings_->SetNumber(c.number, c.stored);
        // A new dialog per case, so every list is filled from the value just stored.
        EXPECT_EQ(Shown(*Dialog(), c.list), c.shown) << c.number << " = " << c.stored;
    }
    // The last case left 9 stored, so this list shows nothing; pressing OK then stores 0.
    const auto dialog = Dialog();
    PressOK(*dialog);
    EXPECT_EQ(Reread()->GetNumber(3), 0) << "no choice stores 0";

    const auto all = Dialog();
    Choose(*all, "ComboBoxlStatisticVariousNextDays", 0);
    PressOK(*all);
    // settings_ is replaced by the fresh read so the next dialog is built from what OK wrote.
    settings_ = Reread();
    EXPECT_EQ(settings_->GetNumber(2), 0);
    EXPECT_EQ(Shown(*Dialog(), "ComboBoxlStatisticVariousNextDays"), "All");
}

TEST_F(Pages, SelectorsStoreWhatTheyShowedBeforeSwitching) {
    const auto dialog = Dialog();
    // Row r of this list stands for number r + 4: leaving row 4 stores index 6 + 1 = 7 into number
    // 8, and row 5 shows number 9.
    Row(*dialog, "ListBoxStatisticsSerial", 4);
    Choose(*dialog, "ComboBoxStatisticsSerialMinimum", 6);
    Row(*dialog, "ListBoxStatisticsSerial", 5);
    EXPECT_EQ(settings_->GetNumber(8), 7) << "Win";
    EXPECT_EQ(Shown(*dialog, "ComboBoxStatisticsSerialMinimum"),
              QString::number(settings_->GetNumber(9)));

    // Row 0 of this list stands for number 13 and row 2 for number 15; leaving row 2 with index 49
    // stores 50.
    Row(*dialog, "ListBoxStatFormDays", 2);
    EXPECT_EQ(Shown(*dialog, "ComboBoxStatFormDays"), "10") << "history";
    Choose(*dialog, "ComboBoxStatFormDays", 49);
    Row(*dialog, "ListBoxStatFormDays", 0);
    EXPECT_EQ(settings_->GetNumber(15), 50);

    Choose(*dialog, "ComboBoxStatisticVariousHighestVrowds", 4);
    // The label turns plural for index 4 and singular for index 0.
    EXPECT_EQ(Find<QLabel>(*dialog, "LabelStatisticVariousHighestCrowds")->text(),
              "Biggest crowds");
    Choose(*dialog, "ComboBoxStatisticVariousHighestVrowds", 0);
    EXPECT_EQ(Find<QLabel>(*dialog, "LabelStatisticVariousHighestCrowds")->text(), "Biggest crowd");
    Choose(*dialog, "ComboBoxStatisticVariousHighestVrowds", 4);
    // Index 4 is stored as number 1 = 5.
    PressOK(*dialog);
    EXPECT_EQ(Reread()->GetNumber(1), 5);
}

TEST_F(Pages, GraphAxesAndCurvesKeepTheirOwnValues) {
    // The vertical grid starts off and chart number 3 holds 4, which is no list entry.
    settings_->SetOption(7, false);
    settings_->SetChartNumber(3, 4);
    const auto dialog = Dialog();
    EXPECT_EQ(Shown(*dialog, "ComboBoxlLineSize"), "1") << "4 is not an entry";
    // Click rather than Check, so the axis radio's clicked handler loads the vertical values into
    // the shared controls.
    Click(*dialog, "RadioButtonGridVertical");
    EXPECT_FALSE(Find<QCheckBox>(*dialog, "CheckBoxGridPrint")->isChecked());
    EXPECT_FALSE(Find<QComboBox>(*dialog, "ComboBoxGridStep")->isEnabled());
    // The step list is enabled only while the grid box is ticked.
    Check(*dialog, "CheckBoxGridPrint", true);
    EXPECT_TRUE(Find<QComboBox>(*dialog, "ComboBoxGridStep")->isEnabled());
    Choose(*dialog, "ComboBoxGridStep", 2);
    // Switching to the horizontal axis and back shows the vertical values kept: grid on, step "3".
    Click(*dialog, "RadioButtonGridHorizontal");
    Click(*dialog, "RadioButtonGridVertical");
    EXPECT_TRUE(Find<QCheckBox>(*dialog, "CheckBoxGridPrint")->isChecked());
    EXPECT_EQ(Shown(*dialog, "ComboBoxGridStep"), "3");
    Choose(*dialog, "ComboBoxLineStyle", 1);
    // The curve radio swaps the style list to the second curve, which shows index 0 while curve 1
    // keeps index 1, stored as 2.
    Click(*dialog, "RadioButtonLineStyle2");
    EXPECT_EQ(Find<QComboBox>(*dialog, "ComboBoxLineStyle")->currentIndex(), 0);
    PressOK(*dialog);
    const auto read = Reread();
    EXPECT_TRUE(read->GetOption(7));
    // The vertical step goes to chart number 2 (index 2 + 1); the line size that showed "1" is
    // stored as 1.
    EXPECT_EQ(read->GetChartNumber(2), 3);
    EXPECT_EQ(read->GetChartNumber(3), 1);
    EXPECT_EQ(read->GetLineStyle(1), 2);
}

TEST_F(Pages, XmlReferencesOfAKindLeftAreWrittenAtOnce) {
    // Kind 0 starts with include off and the web-site flag on.
    settings_->SetSaveAsParam(3, 1, 0);
    settings_->SetSaveAsParam(3, 2, 1);
    const auto dialog = Dialog();
    auto* include = Find<QCheckBox>(*dialog, "CheckBoxXMLFileInclude");
    auto* url = Find<QCheckBox>(*dialog, "CheckBoxXMLFileIncludeURL");
    EXPECT_FALSE(include->isChecked());
    // The web-site box follows the include box: disabled and unchecked while include is off, even
    // with the flag stored on.
    EXPECT_FALSE(url->isEnabled());
    EXPECT_FALSE(url->isChecked()) << "a disabled web-site box shows unchecked";
    include->click();
    EXPECT_TRUE(url->isEnabled());
    EXPECT_FALSE(url->isChecked());
    url->click();
    auto* kind = Find<QComboBox>(*dialog, "ComboBoxXMLFile");
    kind->setCurrentIndex(1);
    // Emitted by hand because setCurrentIndex does not emit activated; this switch writes kind 0's
    // values into settings_.
    emit kind->activated(1);
    EXPECT_EQ(include->isChecked(), settings_->GetSaveAsParam(3, 3) == 1) << "the style sheet's";
    // Cancel does not undo what the switch wrote: both parameters of kind 0 read 1.
    Find<QPushButton>(*dialog, "ButtonCancel")->click();
    EXPECT_EQ(settings_->GetSaveAsParam(3, 1), 1);
    EXPECT_EQ(settings_->GetSaveAsParam(3, 2), 1);
}

TEST_F(Pages, AnEmptyFolderBecomesTheProgramFolder) {
    const auto dialog = Dialog();
    Find<QLineEdit>(*dialog, "EditSaveGraphicFolder")->clear();
    PressOK(*dialog);
    // The program folder is compared with one trailing '/', as folders are stored.
    QString program = platform::programFolder();
    if (!program.endsWith('/'))
        program += '/';
    EXPECT_EQ(Reread()->GetFolder(2), program);
}

} // namespace
