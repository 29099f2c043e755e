#pragma once

#include "MenuAction.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QAction;
class QImage;
class QMenu;
class QWidget;
class TLangMgr;

// One popup menu seen as a flat list of numbered items: each has an id and
// its parent's id (0 = the popup's own level), a caption and a hint by
// language text number (0 = literal text), a check mark, and for items of
// the toolbar's definition an action. Windows address items by id only.
class THMIPopupMenu {
public:
    struct Item {
        QAction* menuItem = nullptr;
        std::int32_t parentId = 0;
        std::int32_t id = 0; // separators have 0
        std::int32_t group = 0;
        std::int32_t captionId = 0;
        std::int32_t hintId = 0;
        std::uint8_t flag = 0;
        bool clearable = true;
        bool marked = false;
        std::uint16_t actionType = 0;
        std::uint16_t specialKind = 0;
        std::uint16_t insertPosition = 0;
        std::vector<std::int32_t> parameters;
        // After its action the toolbar button of the choice shows the item's image.
        bool refresh = false;
    };
    static constexpr std::uint16_t PostponedMatchesKind = 4;

    // Without an existing menu, makes one owned by owner, and with attach
    // shows it on a right click on owner.
    THMIPopupMenu(QWidget* owner, const TLangMgr& texts, QMenu* existing = nullptr,
                  bool attach = false);
    ~THMIPopupMenu();
    THMIPopupMenu(const THMIPopupMenu&) = delete;
    THMIPopupMenu& operator=(const THMIPopupMenu&) = delete;

    QMenu* PopupMenu() const { return menu_; }

    void BeginBuild() {}
    // Appends every top-level item, in list order, to the popup.
    void EndBuild();
    // Caption 0 makes a separator line.
    Item* AddItem(std::int32_t parentId, std::int32_t id, const menuaction::ClickHandler& onClick,
                  std::uint8_t flag, std::int32_t hintId, std::int32_t captionId);
    Item* InsertItem(std::int32_t parentId, std::int32_t id,
                     const menuaction::ClickHandler& onClick, std::uint8_t flag,
                     std::int32_t hintId, std::int32_t captionId, int index);
    // The caption shows as given, "-" too: only AddSeparator makes a line.
    Item* AddTextItem(std::int32_t parentId, std::int32_t id,
                      const menuaction::ClickHandler& onClick, std::uint8_t flag,
                      const QString& hint, const QString& caption);
    void AddSeparator(std::int32_t parentId);
    void Clear();
    int Count() const { return static_cast<int>(items_.size()); }

    Item* FindItem(std::int32_t id) const;
    Item* ItemAt(int index) const;
    std::int32_t ItemId(const QAction* menuItem) const;

    void SetCaption(std::int32_t id, const QString& text);
    void SetChecked(std::int32_t id, bool on);
    bool IsChecked(std::int32_t id) const;
    bool ItemChecked(std::int32_t id) const { return IsChecked(id); }
    void SetEnabled(std::int32_t id, bool enabled);
    bool IsEnabled(std::int32_t id) const;
    void SetVisible(std::int32_t id, bool visible);
    bool IsVisible(std::int32_t id) const;
    void Retranslate();
    void SetSpecialMenu(std::int32_t id, const std::string& name);
    std::uint16_t SpecialKind() const { return specialKind_; }

    // Popup items show no pictures and the default check marks.
    void SetCheckBitmaps(const QImage&, const QImage&) {}
    void SetItemImage(std::int32_t, int) {}
    void SetItemBitmap(std::int32_t, const QImage&) {}

private:
    // Takes the menu item made for the record: an item or a separator line.
    Item* CreateItem(std::int32_t parentId, std::int32_t id, std::uint8_t flag, std::int32_t hintId,
                     std::int32_t captionId, int index, QAction* menuItem);
    bool IsSeparatorOf(const Item& item, std::int32_t parentId) const;

    QWidget* owner_;
    const TLangMgr& texts_;
    QMenu* menu_;
    bool ownsMenu_;
    std::vector<std::unique_ptr<Item>> items_;
    std::uint16_t specialKind_ = 0;
};
