/*
 * Wraps a QToolBar as a list of owned Button records looked up by numeric id, each holding either
 * a QToolButton or a separator action. Pictures come from one current strip: LoadStripResource or
 * LoadStripFile makes a strip current, and AddButtonImages copies that strip's resource id, rows
 * and columns onto each new button. BuildGlyph then cuts that button's column into state cells and
 * turns them into its icon. Only one strip is cached at a time, keyed by resource id or file name,
 * and EndLoad drops it. Refresh rebuilds hints and glyphs for every button, then retranslates the
 * owned popup menus.
 */
#include "HMIButtonBar.h"

#include "CodePage.h"
#include "FileName.h"
#include "LangMgr.h"

#include <QAction>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>

#include <cmath>

namespace {

// LoadButtonGlyph refuses glyph files with this many cells or more, so accepted counts run from 1
// to 5.
constexpr int maximumGlyphCells = 6;

// Rounds halves to the even neighbour, as the cell height is measured.
int roundHalfEven(double value) {
    // nearbyint uses the current rounding mode, which defaults to nearest with ties to even: 2.5
    // gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(value));
}

// The cells of a glyph strip, laid side by side.
QImage joinCells(const std::vector<QImage>& cells) {
    if (cells.empty())
        return QImage();
    // The result is as wide as all the cells together and as tall as the first, with every cell
    // placed at the first cell's width: three 24x24 cells give a 72x24 glyph.
    QImage glyph(cells.front().width() * static_cast<int>(cells.size()), cells.front().height(),
                 QImage::Format_ARGB32);
    glyph.fill(Qt::transparent);
    QPainter painter(&glyph);
    for (std::size_t i = 0; i < cells.size(); ++i)
        painter.drawImage(static_cast<int>(i) * cells.front().width(), 0, cells[i]);
    return glyph;
}

} // namespace

THMIButtonBar::THMIButtonBar(QToolBar* toolbar, const TLangMgr& texts,
                             definition::ResourceBitmaps bitmaps)
    : toolbar_(toolbar), texts_(texts), bitmaps_(std::move(bitmaps)) {}

// The records own their QToolButton and separator QAction; deleting them takes them off the
// toolbar before the records themselves go.
THMIButtonBar::~THMIButtonBar() {
    for (const auto& record : buttons_) {
        delete record->button;
        delete record->space;
    }
}

void THMIButtonBar::SetButtonSize(std::int32_t width, std::int32_t height) {
    buttonWidth_ = width;
    buttonHeight_ = height;
}

THMIButtonBar::Button* THMIButtonBar::AddButton(std::int32_t id, std::int32_t imageIndex,
                                                const ButtonHandler& onClick, QMenu* dropdownMenu,
                                                std::int32_t groupIndex, std::int32_t captionId) {
    // One image index paired with popup item 0 makes a one-slot button.
    return AddButtonImages(id, {imageIndex, 0}, onClick, dropdownMenu, groupIndex, captionId);
}

// A button with a drop-down menu opens it from the arrow beside it.
THMIButtonBar::Button* THMIButtonBar::AddButtonImages(std::int32_t id,
                                                      const std::vector<std::int32_t>& pairs,
                                                      const ButtonHandler& onClick,
                                                      QMenu* dropdownMenu, std::int32_t groupIndex,
                                                      std::int32_t captionId) {
    auto* button = new QToolButton(toolbar_);
    button->setFixedSize(ButtonSide, ButtonSide);
    button->setAutoRaise(true);
    toolbar_->addWidget(button);
    // The handler is copied into the lambda, so the caller's ButtonHandler need not outlive the
    // call; the button is the context object, so the connection ends with it.
    if (onClick)
        QObject::connect(button, &QToolButton::clicked, button,
                         [button, onClick] { onClick(button); });
    auto record = std::make_unique<Button>();
    record->button = button;
    record->id = id;
    record->groupIndex = groupIndex;
    record->captionId = captionId;
    // Values are read two at a time and a trailing odd value is ignored: {3, 700, 5} gives one
    // slot, image 3 for item 700.
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
        record->imageIndexes.push_back(pairs[i]);
        record->popupItemIds.push_back(pairs[i + 1]);
    }
    buttons_.push_back(std::move(record));
    Button& added = *buttons_.back();
    // The record must already be in buttons_, because SetDropdownMenu finds it by id.
    if (dropdownMenu)
        SetDropdownMenu(id, dropdownMenu);
    // Image index 0 means no strip picture, and such a button keeps an empty icon until a glyph
    // file is loaded. Otherwise the button captures the strip current now, so the strip must be
    // loaded before the button is added.
    if (!added.imageIndexes.empty() && added.imageIndexes.front() != 0) {
        added.stripResourceId = stripResourceId_;
        added.stripRows = stripRows_;
        added.stripColumns = stripColumns_;
        BuildGlyph(added, true, true);
    }
    return &added;
}

void THMIButtonBar::AddSpace() {
    auto record = std::make_unique<Button>();
    // A space has a null button, so FindButton, ButtonId and the group count in SetDown pass over
    // it.
    record->space = toolbar_->addSeparator();
    buttons_.push_back(std::move(record));
}

void THMIButtonBar::ClearStrip() {
    strip_ = QImage();
    stripResourceId_ = 0;
    stripFileName_.clear();
    stripColumns_ = 0;
    stripRows_ = 0;
}

void THMIButtonBar::LoadStripResource(std::int32_t resourceId, std::int32_t columns,
                                      std::int32_t rows) {
    // A strip already cached under the same resource id is kept without reloading.
    if (resourceId == stripResourceId_)
        return;
    ClearStrip();
    QImage strip = bitmaps_ ? bitmaps_(resourceId) : QImage();
    if (strip.isNull())
        return;
    // With a button height set, a strip whose rows differ from it is scaled so each row becomes
    // buttonHeight_ tall and the width keeps the proportion. For example, a 240x48 strip with 2
    // rows and height 16 has 24-pixel rows and becomes 160x32.
    if (buttonHeight_ != 0 && (rows == 0 || strip.height() / rows != buttonHeight_)) {
        // Zero rows cannot be divided by, so the strip stays unloaded and nothing is cached.
        if (rows == 0)
            return;
        // The product is formed in long long before dividing, which keeps it in range and avoids
        // rounding the row height first.
        const int width = static_cast<int>(static_cast<long long>(strip.width()) * buttonHeight_ /
                                           (strip.height() / rows));
        strip = strip.scaled(width, buttonHeight_ * rows, Qt::IgnoreAspectRatio,
                             Qt::FastTransformation);
    }
    strip_ = strip;
    stripResourceId_ = resourceId;
    stripColumns_ = columns;
    stripRows_ = rows;
}

void THMIButtonBar::LoadStripFile(const std::string& fileName, std::int32_t columns,
                                  std::int32_t rows) {
    // A file strip is cached by name and, unlike a resource strip, is never scaled to the button
    // height.
    if (fileName == stripFileName_)
        return;
    ClearStrip();
    QImage strip(platform::fromFileName(fileName));
    if (strip.isNull())
        return;
    strip_ = strip;
    stripFileName_ = fileName;
    stripColumns_ = columns;
    stripRows_ = rows;
}

void THMIButtonBar::EndLoad() {
    ClearStrip();
}

void THMIButtonBar::BuildGlyph(Button& record, bool hint, bool draw) {
    if (!record.button)
        return;
    record.images.clear();
    // Makes the button's own strip current, so consecutive buttons from the same strip share one
    // load.
    LoadStripResource(record.stripResourceId, record.stripColumns, record.stripRows);
    if (draw && !strip_.isNull()) {
        const int rows = stripRows_;
        const int cellHeight =
            rows > 0 ? roundHalfEven(double(strip_.height()) / rows) : strip_.height();
        const int cellWidth = stripColumns_ > 0 ? strip_.width() / stripColumns_ : strip_.width();
        const std::int32_t column = record.imageIndexes[std::size_t(record.currentSlot)];
        // Image indexes are 1-based, so column 3 with 16-pixel cells starts at x 32.
        const int x = (column - 1) * cellWidth;
        // At most three rows are cut, and one row when rows is 0 or less.
        for (int row = 0; row < std::max(1, std::min(rows, 3)); ++row)
            record.images.push_back(strip_.copy(x, row * cellHeight, cellWidth, cellHeight));
    }
    if (hint)
        SetTranslatedHint(record);
    if (!record.images.empty()) {
        // The glyph's cells run: row 2, row 3, row 1.
        std::vector<QImage> cells(record.images.begin() + 1, record.images.end());
        cells.push_back(record.images.front());
        // ShowGlyph takes the last cell as the normal picture and the first as the disabled one.
        // That makes row 1 the normal icon and row 2 the disabled icon. A one-row strip gives a
        // single cell, which is used as the normal icon only.
        ShowGlyph(record, joinCells(cells), static_cast<int>(cells.size()));
    }
}

void THMIButtonBar::SetTranslatedHint(Button& record) {
    // Only buttons with a caption id get a hint, and only while the texts are not Unicode;
    // otherwise the tooltip is left as it was.
    if (record.captionId != 0 && !texts_.IsUnicode())
        record.button->setToolTip(
            platform::fromAnsi(platform::toAnsi(texts_.GetString(record.captionId))));
}

// The last cell of a glyph is the button's normal picture, the first its
// disabled one.
void THMIButtonBar::ShowGlyph(Button& record, const QImage& glyph, int cells) {
    record.glyph = glyph;
    // cells must be at least 1: a 100-pixel glyph with 5 cells has 20-pixel cells, and the normal
    // icon is taken from x 80.
    const int cellWidth = glyph.width() / cells;
    QIcon icon;
    icon.addPixmap(
        QPixmap::fromImage(glyph.copy((cells - 1) * cellWidth, 0, cellWidth, glyph.height())));
    if (cells > 1)
        icon.addPixmap(QPixmap::fromImage(glyph.copy(0, 0, cellWidth, glyph.height())),
                       QIcon::Disabled);
    record.button->setIcon(icon);
    record.button->setIconSize(QSize(cellWidth, glyph.height()));
}

void THMIButtonBar::AddPopup(std::unique_ptr<THMIPopupMenu> popup) {
    popups_.push_back(std::move(popup));
}

THMIPopupMenu* THMIButtonBar::PopupAt(int n) const {
    // n is 1-based, so PopupAt(1) is the first popup added; 0, negatives and values past the end
    // give null.
    if (n <= 0 || n > PopupCount())
        return nullptr;
    return popups_[std::size_t(n - 1)].get();
}

std::vector<THMIPopupMenu*> THMIButtonBar::PopupsWith(std::int32_t itemId) const {
    std::vector<THMIPopupMenu*> holding;
    for (const auto& popup : popups_)
        if (popup->FindItem(itemId))
            holding.push_back(popup.get());
    return holding;
}

THMIPopupMenu::Item* THMIButtonBar::FindPopupItem(const QAction* menuItem) const {
    // Every popup is scanned to the end, so if several items share the QAction, the last one found
    // is returned.
    THMIPopupMenu::Item* found = nullptr;
    for (const auto& popup : popups_)
        for (int i = 0; i < popup->Count(); ++i)
            if (popup->ItemAt(i)->menuItem == menuItem)
                found = popup->ItemAt(i);
    return found;
}

void THMIButtonBar::LoadButtonGlyph(std::int32_t id, const std::string& fileName,
                                    std::int32_t glyphCount) {
    Button* record = FindButton(id);
    if (!record || !record->button)
        return;
    record->glyphFile = fileName;
    // stripColumns holds the glyph count here so that Refresh can reload the file later.
    record->stripColumns = glyphCount;
    const QImage glyph(platform::fromFileName(fileName));
    // A missing file or a count outside 1 to 5 leaves the icon unchanged, but the file name and
    // count are still stored and the hint is still set.
    if (!glyph.isNull() && glyphCount > 0 && glyphCount < maximumGlyphCells)
        ShowGlyph(*record, glyph, glyphCount);
    SetTranslatedHint(*record);
}

// The first button with the id wins; spaces never match.
THMIButtonBar::Button* THMIButtonBar::FindButton(std::int32_t id) const {
    for (const auto& record : buttons_)
        if (record->button && record->id == id)
            return record.get();
    return nullptr;
}

std::int32_t THMIButtonBar::ButtonId(const QToolButton* button) const {
    for (const auto& record : buttons_)
        if (record->button && record->button == button)
            return record->id;
    // Returns 0 when the button is not on this bar.
    return 0;
}

void THMIButtonBar::SetEnabled(std::int32_t id, bool enabled) {
    if (Button* record = FindButton(id))
        record->button->setEnabled(enabled);
}

// The toolbar shows 8-bit hints only.
void THMIButtonBar::SetHint(std::int32_t id, const QString& text) {
    if (Button* record = FindButton(id); record && !texts_.IsUnicode())
        record->button->setToolTip(platform::fromAnsi(platform::toAnsi(text)));
}

void THMIButtonBar::SetDropdownMenu(std::int32_t id, QMenu* menu) {
    if (Button* record = FindButton(id)) {
        record->button->setMenu(menu);
        // Without a menu the button goes back to delayed-popup mode.
        record->button->setPopupMode(menu ? QToolButton::MenuButtonPopup
                                          : QToolButton::DelayedPopup);
    }
}

void THMIButtonBar::SetDown(std::int32_t id, bool down, bool force) {
    Button* record = FindButton(id);
    if (!record)
        return;
    // The count includes the button itself; a button alone in its group changes state only when
    // forced.
    int sameGroup = 0;
    for (const auto& other : buttons_)
        if (other->button && other->groupIndex == record->groupIndex)
            ++sameGroup;
    if (!force && sameGroup <= 1)
        return;
    // A button becomes checkable only once SetDown reaches it.
    record->button->setCheckable(true);
    record->button->setChecked(down);
    // A button of a group that goes down releases the others of its group.
    if (!down || record->groupIndex == 0)
        return;
    // Group 0 is never exclusive. In any other group, every other button is released: pressing id
    // 12 in group 3 unchecks id 13 of group 3.
    for (const auto& other : buttons_)
        if (other.get() != record && other->button && other->groupIndex == record->groupIndex)
            other->button->setChecked(false);
}

void THMIButtonBar::SetImageSlot(std::int32_t id, std::int32_t slot) {
    // Out-of-range slots are ignored; the new slot shows only when the glyph is next built.
    if (Button* record = FindButton(id);
        record && slot >= 0 && slot < static_cast<std::int32_t>(record->imageIndexes.size()))
        record->currentSlot = slot;
}

void THMIButtonBar::SelectImageFor(std::int32_t id, std::int32_t popupItemId) {
    Button* record = FindButton(id);
    if (!record)
        return;
    // The first slot whose popup item matches is chosen; with no match the slot stays as it was.
    for (std::size_t slot = 0; slot < record->popupItemIds.size(); ++slot)
        if (record->popupItemIds[slot] == popupItemId) {
            record->currentSlot = static_cast<std::int32_t>(slot);
            return;
        }
}

// Strips from a file cannot be loaded again (no resource id): their
// buttons keep the glyph built at load time.
void THMIButtonBar::Refresh(bool hints, bool glyphs) {
    for (const auto& record : buttons_) {
        // A button takes the strip path when imageIndex is set, otherwise the glyph-file path when
        // it has a file; buttons with neither keep their icon.
        if (record->imageIndex != 0)
            BuildGlyph(*record, hints, glyphs);
        else if (!record->glyphFile.empty())
            LoadButtonGlyph(record->id, record->glyphFile, record->stripColumns);
    }
    // Drops the strip cached while rebuilding, so the next load reads it afresh.
    EndLoad();
    // Popups are retranslated whichever flags were passed.
    for (const auto& popup : popups_)
        popup->Retranslate();
}
