/*
 * Tests the colour-name combo box. It has 17 named entries, the last being "More...". A colour
 * value holds red in its lowest byte, so HTMLcolor shows the bytes in reverse order. HTML text
 * that is not valid hex changes nothing. Names come from a table per language, and user-defined
 * names can be set one by one. The "More..." entry asks a QColorDialog that exists only while it
 * is open. Each test builds a fresh box once the application exists.
 */
#include "ColorNameComboBox.h"

#include "ModalDriver.h"
#include "TestApplication.h"

#include <gtest/gtest.h>
#include <QColorDialog>

namespace {

class ColorNameComboBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ensureGuiApplication();
        box_ = std::make_unique<TColorNameComboBox>();
    }
    std::unique_ptr<TColorNameComboBox> box_;
};

TEST_F(ColorNameComboBoxTest, ColourValuesSelectTheirEntryOrMore) {
    EXPECT_EQ(box_->count(), 17);
    EXPECT_EQ(box_->currentIndex(), 0);
    EXPECT_EQ(box_->width(), 120);
    EXPECT_EQ(box_->HTMLcolor(), "#000000");

    // 0x0000FF has red in the low byte and matches entry 9, so HTMLcolor gives #FF0000.
    box_->SetColorValue(0x0000FF);
    EXPECT_EQ(box_->currentIndex(), 9);
    EXPECT_EQ(box_->HTMLcolor(), "#FF0000");

    // No entry holds 0x123456, so "More..." takes it: the bytes 12 34 56 read as red 0x56, green
    // 0x34, blue 0x12.
    box_->SetColorValue(0x123456);
    EXPECT_EQ(box_->currentIndex(), TColorNameComboBox::MoreEntry);
    EXPECT_EQ(box_->EntryColor(TColorNameComboBox::MoreEntry), 0x123456u);
    EXPECT_EQ(box_->HTMLcolor(), "#563412");
    EXPECT_EQ(box_->ColorValue(), 0x123456u);
    // "More..." keeps its name whatever colour it shows.
    EXPECT_EQ(box_->itemText(TColorNameComboBox::MoreEntry), "More...");

    // Lower-case hex is accepted, and the text comes back in upper case.
    box_->SetHTMLcolor("#00ff00");
    EXPECT_EQ(box_->currentIndex(), 10);
    EXPECT_EQ(box_->HTMLcolor(), "#00FF00");
    EXPECT_EQ(box_->ColorValue(), 0x00FF00u);
}

TEST_F(ColorNameComboBoxTest, AnHtmlTextThatIsNotHexadecimalChangesNothing) {
    box_->SetColorValue(0x808080);
    // Each is refused: a non-hex digit, too few digits, and no leading '#'.
    for (const char* text : {"#12345G", "#1234", "red"}) {
        box_->SetHTMLcolor(QString::fromLatin1(text));
        EXPECT_EQ(box_->ColorValue(), 0x808080u) << text;
        EXPECT_EQ(box_->HTMLcolor(), "#808080") << text;
    }
    box_->SetHTMLcolor(QString());
    EXPECT_EQ(box_->ColorValue(), 0u) << "an empty text is black";
}

TEST_F(ColorNameComboBoxTest, NameTables) {
    box_->SetLanguage(TColorNameComboBox::lgDanish);
    EXPECT_EQ(box_->itemText(4), QString::fromUtf8("Marineblåt"));
    box_->SetLanguage(TColorNameComboBox::lgPortuguese);
    EXPECT_EQ(box_->itemText(16), "Mais...");
    box_->SetLanguage(TColorNameComboBox::lgUserDefined);
    EXPECT_EQ(box_->itemText(0), "Black") << "user names start as the English ones";
    box_->SetColorName(0, QString::fromUtf8("Μαύρο"));
    // Indexes past 16 or below 0 are ignored.
    box_->SetColorName(17, "ignored");
    box_->SetColorName(-1, "ignored");
    EXPECT_EQ(box_->itemText(0), QString::fromUtf8("Μαύρο"));
    for (int index = 1; index < 17; ++index)
        EXPECT_NE(box_->itemText(index), "ignored");
}

TEST_F(ColorNameComboBoxTest, MoreAsksTheColourDialogAndCancelKeepsTheValue) {
    int changes = 0;
    box_->OnChange = [&] { ++changes; };
    box_->SetColorValue(0x0000FF);
    ModalDriver choose([](QWidget* dialog) {
        auto* colours = qobject_cast<QColorDialog*>(dialog);
        ASSERT_NE(colours, nullptr);
        EXPECT_EQ(colours->objectName(), "ColorDlg");
        // Red 0x12, green 0x34 and blue 0x56 are stored as 0x563412, with red in the low byte.
        colours->setCurrentColor(QColor(0x12, 0x34, 0x56));
        colours->accept();
    });
    box_->setCurrentIndex(TColorNameComboBox::MoreEntry);
    emit box_->activated(TColorNameComboBox::MoreEntry);
    EXPECT_TRUE(choose.acted());
    EXPECT_EQ(box_->ColorValue(), 0x563412u);
    EXPECT_EQ(box_->ColorDlg(), nullptr) << "the dialog lives only while it is asked";

    ModalDriver cancel([](QWidget* dialog) { closeDialog(dialog, false); });
    // A cancelled dialog keeps the value and leaves "More..." selected.
    emit box_->activated(TColorNameComboBox::MoreEntry);
    EXPECT_TRUE(cancel.acted());
    EXPECT_EQ(box_->ColorValue(), 0x563412u);
    EXPECT_EQ(box_->currentIndex(), TColorNameComboBox::MoreEntry);

    box_->setCurrentIndex(12);
    emit box_->activated(12);
    EXPECT_EQ(box_->ColorValue(), 0xFF0000u) << "entry 12 is blue";
    EXPECT_EQ(changes, 3);
}

} // namespace
