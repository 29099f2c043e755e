/*
 * Tests THMIButtonBar as TButtonBarXML fills it from a small definition, written to a temp folder
 * with its button height filled in. Bitmaps come from a loader that counts its calls and returns a
 * generated grey strip for one number only. The first test checks glyph cutting and image
 * switching, disabled and checked buttons, a skipped button, popup items and separators. The
 * second checks scaling of the strip to the button size.
 */
#include "FileName.h"
#include "LangMgr.h"
#include "menus/ButtonBarXML.h"
#include "menus/HMIButtonBar.h"
#include "TempFolder.h"
#include "TestApplication.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QMainWindow>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>

namespace {

// Matches the resourceimage value in the definition; the loader returns a null image for any other
// number.
constexpr std::int32_t stripNumber = 1400;

// 5 columns, 3 rows of 20 by 20 cells; cell (column c, row r) is filled
// with the grey 10 * (5 * r + c) so that every cut can be told apart.
QImage strip() {
    QImage image(100, 60, QImage::Format_RGB32);
    QPainter painter(&image);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 5; ++column) {
            // The grey names the cell; for example column 1, row 1 (from 0) is 10 * (5 + 1) = 60.
            const int grey = 10 * (5 * row + column);
            painter.fillRect(column * 20, row * 20, 20, 20, QColor(grey, grey, grey));
        }
    return image;
}

int greyAt(const QImage& image, int x, int y) {
    // The cells are grey, so the red channel alone gives the grey value.
    return qRed(image.pixel(x, y));
}

const QByteArray definition = R"(<?xml version="1.0"?>
<buttonbar>
  <buttons width="20" height="HEIGHT">
    <button id="11" caption="5" popupmenuref="60">
      <image>
        <resource index="2" idref="1" popupmenuindexref="602"/>
        <resource index="4" idref="1" popupmenuindexref="604"/>
      </image>
      <action id="910"><p>3</p></action>
    </button>
    <space/>
    <button id="12" enable="0"><group index="1">7</group><action id="1"/></button>
    <button id="13" caption="bad"/>
  </buttons>
  <resources><resourceimage id="1" value="1400" buttons="5" lines="3"/></resources>
  <popupmenus>
    <popupmenu id="60">
      <item id="602" group="3" text="Two"><action id="910" refresh="1"><param>2</param><x>9</x></action></item>
      <item id="603" text="-"/>
      <item id="604" group="3" text="Four"/>
      <item id="605" caption="5" text="-"/>
    </popupmenu>
  </popupmenus>
</buttonbar>
)";

class ButtonBarTest : public ::testing::Test {
protected:
    // Widgets below need the application first.
    const bool application_ = (testsupport::ensureGuiApplication(), true);

    std::string write(const char* height) {
        QByteArray text = definition;
        // The tests use "20", which matches the 20-pixel cells of the strip.
        text.replace("HEIGHT", height);
        return platform::toFileName(folder_.write("buttonbar.xml", text));
    }
    definition::ResourceBitmaps bitmaps() {
        return [this](std::int32_t number) {
            ++loads_;
            return number == stripNumber ? strip() : QImage();
        };
    }

    testsupport::TempFolder folder_;
    TLangMgr texts_;
    QMainWindow window_;
    // Declared after window_, so the window already exists when the toolbar is added to it.
    QToolBar* toolbar_ = window_.addToolBar("tools");
    int loads_ = 0;
};

TEST_F(ButtonBarTest, GlyphCellsAreCutFromTheStripInStateOrder) {
    THMIButtonBar bar(toolbar_, texts_, bitmaps());
    TButtonBarXML reader(bar, &window_, texts_, write("20"), nullptr, nullptr);

    const THMIButtonBar::Button* button = bar.FindButton(11);
    ASSERT_NE(button, nullptr);
    // Both resources of button 11 name strip 1400, so it is loaded only once.
    EXPECT_EQ(loads_, 1); // both images name the same strip
    EXPECT_EQ(button->imageIndex, 4);
    EXPECT_EQ(button->popupItemIds, (std::vector<std::int32_t>{602, 604}));
    // The action id 910 comes first, then the values of its p elements.
    EXPECT_EQ(button->parameters, (std::vector<std::int32_t>{910, 3}));
    // Column 2 (x = 20): the glyph runs row 2, row 3, row 1.
    ASSERT_EQ(button->glyph.size(), QSize(60, 20));
    EXPECT_EQ(greyAt(button->glyph, 10, 10), 60);
    EXPECT_EQ(greyAt(button->glyph, 30, 10), 110);
    EXPECT_EQ(greyAt(button->glyph, 50, 10), 10);

    bar.SelectImageFor(11, 604);
    bar.ReloadGlyphs();
    // 30 = 10 * (5 * 0 + 3): the cell in column 3 from 0, row 0, which resource index 4 picks.
    EXPECT_EQ(greyAt(bar.FindButton(11)->glyph, 50, 10), 30); // column 4, row 1

    EXPECT_FALSE(bar.FindButton(12)->button->isEnabled());
    EXPECT_TRUE(bar.FindButton(12)->button->isChecked());
    EXPECT_EQ(bar.FindButton(13), nullptr); // unreadable caption: left out
    ASSERT_EQ(bar.PopupCount(), 1);
    const THMIPopupMenu::Item* item = bar.PopupAt(1)->FindItem(602);
    EXPECT_TRUE(item->refresh);
    // Only the param value 2 follows the action id; the x element adds nothing.
    EXPECT_EQ(item->parameters, (std::vector<std::int32_t>{910, 2}));
    EXPECT_EQ(bar.FindPopupItem(item->menuItem), item);
    EXPECT_EQ(bar.PopupAt(2), nullptr);
    // An item written "-" without a caption number is a separator line; one
    // with a caption number shows its caption.
    const QList<QAction*> actions = bar.PopupAt(1)->PopupMenu()->actions();
    ASSERT_EQ(actions.size(), 4);
    EXPECT_FALSE(actions[0]->isSeparator());
    EXPECT_TRUE(actions[1]->isSeparator());
    EXPECT_FALSE(actions[2]->isSeparator());
    EXPECT_FALSE(actions[3]->isSeparator());
}

TEST_F(ButtonBarTest, StripIsScaledToTheButtonHeight) {
    THMIButtonBar bar(toolbar_, texts_, bitmaps());
    bar.SetButtonSize(24, 24);
    bar.LoadStripResource(stripNumber, 5, 3);
    // The 100 by 60 strip of 5 by 3 cells becomes 5 * 24 = 120 wide and 3 * 24 = 72 high.
    EXPECT_EQ(bar.Strip().size(), QSize(120, 72));
    bar.EndLoad();
    // With 0 rows no cell height can be derived, so the test expects a null strip.
    bar.LoadStripResource(stripNumber, 5, 0); // rows unknown: cannot scale
    EXPECT_TRUE(bar.Strip().isNull());
}

} // namespace
