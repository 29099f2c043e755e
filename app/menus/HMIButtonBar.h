#pragma once

#include "DefinitionSupport.h"
#include "HMIPopupMenu.h"

#include <QImage>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QToolBar;
class QToolButton;
class TLangMgr;

// The main window's toolbar as numbered buttons and blank spaces. Each
// button keeps its action, its hint by language text number and its
// pictures, cut from a picture strip (one column per image, one row per
// button state); a button may switch between several alternative images.
// The toolbar also owns the popup menus described with it.
class THMIButtonBar {
public:
    struct Button {
        QToolButton* button = nullptr; // none for a space
        QAction* space = nullptr;
        std::int32_t id = 0;
        std::vector<std::int32_t> imageIndexes; // 1-based strip columns
        std::vector<std::int32_t> popupItemIds;
        std::int32_t currentSlot = 0;
        std::int32_t imageIndex = 0; // 0: the pictures do not come from a strip
        std::int32_t stripResourceId = 0;
        std::int32_t stripRows = 0;
        std::int32_t stripColumns = 0; // the glyph count for a glyph file
        std::string glyphFile;
        std::int32_t groupIndex = 0;
        std::int32_t captionId = 0;
        std::uint16_t actionType = 0;
        std::vector<std::int32_t> parameters;
        // The state images of the last glyph built, and the glyph.
        std::vector<QImage> images;
        QImage glyph;
    };
    using ButtonHandler = std::function<void(QToolButton*)>;
    static constexpr int ButtonSide = 34;

    THMIButtonBar(QToolBar* toolbar, const TLangMgr& texts, definition::ResourceBitmaps bitmaps);
    ~THMIButtonBar();
    THMIButtonBar(const THMIButtonBar&) = delete;
    THMIButtonBar& operator=(const THMIButtonBar&) = delete;

    void SetButtonSize(std::int32_t width, std::int32_t height);
    Button* AddButton(std::int32_t id, std::int32_t imageIndex, const ButtonHandler& onClick,
                      QMenu* dropdownMenu, std::int32_t groupIndex, std::int32_t captionId);
    // pairs: image index, popup item id, image index, ...
    Button* AddButtonImages(std::int32_t id, const std::vector<std::int32_t>& pairs,
                            const ButtonHandler& onClick, QMenu* dropdownMenu,
                            std::int32_t groupIndex, std::int32_t captionId);
    void AddSpace();
    void AddSeparator() {}
    void LoadStripResource(std::int32_t resourceId, std::int32_t columns, std::int32_t rows);
    void LoadStripFile(const std::string& fileName, std::int32_t columns, std::int32_t rows);
    void EndLoad();
    const QImage& Strip() const { return strip_; }

    void AddPopup(std::unique_ptr<THMIPopupMenu> popup);
    int PopupCount() const { return static_cast<int>(popups_.size()); }
    THMIPopupMenu* PopupAt(int n) const;
    // The drop-down menus that hold the item, in toolbar order.
    std::vector<THMIPopupMenu*> PopupsWith(std::int32_t itemId) const;
    THMIPopupMenu::Item* FindPopupItem(const QAction* menuItem) const;

    void LoadButtonGlyph(std::int32_t id, const std::string& fileName, std::int32_t glyphCount);
    Button* FindButton(std::int32_t id) const;
    std::int32_t ButtonId(const QToolButton* button) const;
    void SetEnabled(std::int32_t id, bool enabled);
    void SetHint(std::int32_t id, const QString& text);
    void SetDropdownMenu(std::int32_t id, QMenu* menu);
    void SetDown(std::int32_t id, bool down, bool force);
    void SetImageSlot(std::int32_t id, std::int32_t slot);
    void SelectImageFor(std::int32_t id, std::int32_t popupItemId);
    void Retranslate() { Refresh(true, false); }
    void ReloadGlyphs() { Refresh(false, true); }

private:
    void BuildGlyph(Button& record, bool hint, bool draw);
    void Refresh(bool hints, bool glyphs);
    void ClearStrip();
    void ShowGlyph(Button& record, const QImage& glyph, int cells);
    void SetTranslatedHint(Button& record);

    QToolBar* toolbar_;
    const TLangMgr& texts_;
    definition::ResourceBitmaps bitmaps_;
    std::vector<std::unique_ptr<Button>> buttons_;
    std::vector<std::unique_ptr<THMIPopupMenu>> popups_;
    QImage strip_;
    std::int32_t stripResourceId_ = 0;
    std::string stripFileName_;
    std::int32_t stripColumns_ = 0;
    std::int32_t stripRows_ = 0;
    std::int32_t buttonWidth_ = 0;
    std::int32_t buttonHeight_ = 0;
};
