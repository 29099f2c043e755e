// The colour pages of the options dialog.
#include "FormCfg.h"

#include "ColorNameComboBox.h"
#include "FormCfgPlace.h"
#include "PrmSoftwareBase.h"

#include "LangMgr.h"

#include <QListWidget>
#include <QTreeWidget>

#include <array>
#include <vector>

using formcfg::place;

namespace {

// Text id of the name of the colour box's entry 0; entry n takes the text at firstColorName + n.
constexpr int firstColorName = 58580;
// colorPages() holds exactly this many entry lists, and ColorKeyOfItem refuses any page outside 0
// to colorPageCount - 1.
constexpr int colorPageCount = 7;
constexpr int goalColorGroup = 5;
constexpr int goalEntries = 12;
// Item distance between the two goal pages: the first starts at item 1, the second at item 13.
constexpr int concededOffset = 12;

// One row of a colour page: the text it shows and the (group, item) key of the colour record it
// edits. A negative textId shows the number itself.
struct ColorEntry {
    int textId; // 0: the number as text
    int group;
    int item;
};

// Builds the twelve rows of a goal page: a text row at firstItem, ten rows shown as 1 to 10 at
// firstItem + 1 to firstItem + 10, and a text row at firstItem + 11. For example, firstItem 13
// gives items 13 to 24.
std::vector<ColorEntry> goalEntriesFrom(int firstItem) {
    std::vector<ColorEntry> entries{{58522, goalColorGroup, firstItem}};
    for (int goals = 1; goals <= 10; ++goals)
        entries.push_back({-goals, goalColorGroup, firstItem + goals});
    entries.push_back({58523, goalColorGroup, firstItem + goalEntries - 1});
    return entries;
}

// The entries of each colour page and the colour record each edits: item 11
// is the colour of the teams playing the decider to stay up, item 13 that of
// the teams going down, as the league table paints them.
const std::array<std::vector<ColorEntry>, colorPageCount>& colorPages() {
    // The array is a function-local static, so the pages, the two goal pages included, are built
    // once on the first call.
    static const std::array<std::vector<ColorEntry>, colorPageCount> pages = {{
        {{58509, 2, 7},
         {58510, 2, 8},
         {58511, 2, 9},
         {58512, 2, 10},
         {58513, 2, 12},
         {58514, 2, 11},
         {58515, 2, 13}},
        {{58516, 2, 1}, {58517, 2, 2}, {58518, 2, 3}},
        {{58519, 2, 4}, {58520, 2, 5}, {58521, 2, 6}},
        goalEntriesFrom(1),
        goalEntriesFrom(1 + concededOffset),
        {{58524, 2, 14}, {58525, 2, 15}},
        {{58529, 6, 1}, {58530, 6, 2}, {58531, 3, 1}, {58532, 3, 2}, {58533, 3, 3}},
    }};
    return pages;
}

} // namespace

// Builds the colour list and the colour name box, and names each of the box's entries with
// consecutive texts starting at firstColorName. A row change calls ListBoxColorTypeClick, which
// saves the colour of the row left before it shows the new one.
void TFormCfgDlg::CreateColorPage() {
    PanelColor = MakePanel("PanelColor");
    ListBoxColorType = place<QListWidget>(PanelColor, "ListBoxColorType", {8, 8, 257, 121});
    ColorNameComboBox1 =
        place<TColorNameComboBox>(PanelColor, "ColorNameComboBox1", {8, 136, 120, 22});
    ColorNameComboBox1->SetLanguage(TColorNameComboBox::lgUserDefined);
    for (int index = 0; index < TColorNameComboBox::EntryCount; ++index)
        ColorNameComboBox1->SetColorName(index, Text(firstColorName + index));
    connect(ListBoxColorType, &QListWidget::currentRowChanged, this,
            &TFormCfgDlg::ListBoxColorTypeClick);
}

void TFormCfgDlg::FillColorPage() {
    // The current tree node must be one of the colour pages, so that colorPage_ falls in 0 to 6
    // for the lookup below.
    colorPage_ = NodeIndex(TreeViewPage->currentItem()) - FirstColorPage;
    // Blocking signals keeps the click handler from running while the list is rebuilt. ShowColor
    // below sets colorKey_ for the new page's first row.
    const QSignalBlocker quiet(ListBoxColorType);
    ListBoxColorType->clear();
    for (const ColorEntry& entry : colorPages()[std::size_t(colorPage_)])
        ListBoxColorType->addItem(entry.textId < 0 ? QString::number(-entry.textId)
                                                   : Text(entry.textId));
    ListBoxColorType->setCurrentRow(0);
    // Every page has at least one row, so item 0 exists here.
    ListBoxColorType->setToolTip(ListBoxColorType->item(0)->text());
    ShowColor();
}

// Returns nullopt when the page is out of range or when the row is out of range, such as row -1 of
// an empty list.
std::optional<std::pair<int, int>> TFormCfgDlg::ColorKeyOfItem(int entry) const {
    if (colorPage_ < 0 || colorPage_ >= colorPageCount)
        return std::nullopt;
    const std::vector<ColorEntry>& entries = colorPages()[std::size_t(colorPage_)];
    if (entry < 0 || entry >= int(entries.size()))
        return std::nullopt;
    return std::make_pair(entries[std::size_t(entry)].group, entries[std::size_t(entry)].item);
}

void TFormCfgDlg::ShowColor() {
    // colorKey_ keeps the key shown, so StoreColor writes back to that record even after the row
    // has changed.
    colorKey_ = ColorKeyOfItem(ListBoxColorType->currentRow());
    if (colorKey_)
        ColorNameComboBox1->SetColorValue(settings_.GetColor(colorKey_->first, colorKey_->second));
}

void TFormCfgDlg::StoreColor() {
    if (colorKey_)
        settings_.SetColor(colorKey_->first, colorKey_->second, ColorNameComboBox1->ColorValue());
}

// When currentRowChanged fires, colorKey_ still holds the previous row's key. StoreColor must
// therefore run first so the edited colour is saved there before ShowColor moves to the new row.
void TFormCfgDlg::ListBoxColorTypeClick() {
    if (const QListWidgetItem* entry = ListBoxColorType->currentItem())
        ListBoxColorType->setToolTip(entry->text());
    StoreColor();
    ShowColor();
}
