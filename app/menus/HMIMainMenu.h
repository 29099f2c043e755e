#pragma once

#include "IniFile.h"
#include "MenuAction.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QAction;
class QImage;
class QMenuBar;
class QWidget;
class TLangMgr;

// The main window's menu bar seen as a flat list of numbered items (parent
// id 0 = top level), with captions and hints by language text number. It
// keeps in the settings section "MainMenu" the program's total time of use
// and, per item, the use time at which it was first seen or last chosen:
// an item unseen for a day of use is aged.
class THMIMainMenu {
public:
    struct Item {
        QAction* menuItem = nullptr;
        std::int32_t parentId = 0;
        std::int32_t id = 0;
        std::int32_t captionId = 0;
        std::int32_t hintId = 0;
        bool aged = false;
        bool clearable = true;
        bool marked = false;
        std::uint32_t firstSeen = 0; // 0 = none recorded
        std::uint16_t actionType = 0;
        std::uint16_t specialKind = 0;
        std::uint16_t insertPosition = 0;
        std::int32_t tag = 0;
        std::vector<std::int32_t> parameters;
    };
    enum SpecialKind : std::uint16_t { Leagues = 1, Languages = 2, PluginConfig = 3 };
    static constexpr std::uint32_t AgeSeconds = 86400;

    // settingsFile is the settings key's file; without a menu bar one is made.
    THMIMainMenu(QWidget* owner, QMenuBar* menuBar, const TLangMgr& texts,
                 const QString& settingsFile);
    ~THMIMainMenu();
    THMIMainMenu(const THMIMainMenu&) = delete;
    THMIMainMenu& operator=(const THMIMainMenu&) = delete;

    QMenuBar* MenuBar() const { return menuBar_; }
    std::uint32_t CurrentUseTime() const;

    void BeginBuild() {}
    void EndBuild();
    // Caption 0 makes a separator line.
    Item* AddItem(std::int32_t parentId, std::int32_t id, const menuaction::ClickHandler& onClick,
                  bool known, std::int32_t hintId, std::int32_t captionId);
    Item* InsertItem(std::int32_t parentId, std::int32_t id,
                     const menuaction::ClickHandler& onClick, bool known, std::int32_t hintId,
                     std::int32_t captionId, int index);
    // The caption shows as given, "-" too: only AddSeparator makes a line.
    Item* AddTextItem(std::int32_t parentId, std::int32_t id,
                      const menuaction::ClickHandler& onClick, bool known, const QString& hint,
                      const QString& caption);
    Item* InsertTextItem(std::int32_t parentId, std::int32_t id,
                         const menuaction::ClickHandler& onClick, bool known, const QString& hint,
                         const QString& caption, int index);
    Item* AddSeparator(std::int32_t parentId);
    Item* AddRecentSeparator(std::int32_t parentId);

    bool ClearSubMenu(std::int32_t id, bool withSeparators, bool detach);
    void DeleteItem(std::int32_t id);
    bool RemoveItemsByTag(std::int32_t tag);
    void SetClearable(std::int32_t id, bool clearable);

    Item* FindItem(std::int32_t id) const;
    std::int32_t ItemId(const QAction* menuItem) const;
    Item* FindSpecialMenu(std::uint16_t kind) const;
    void SetCaption(std::int32_t id, const QString& text);
    void SetHint(std::int32_t id, const QString& text);
    void SetChecked(std::int32_t id, bool on);
    void SetEnabled(std::int32_t id, bool enabled);
    void SetVisible(std::int32_t id, bool visible);
    bool IsEnabled(std::int32_t id) const;
    void SetAged(std::int32_t id, bool aged);
    void ResetItemAge(std::int32_t id);
    void SetSpecialMenu(std::int32_t id, const std::string& name);
    void Retranslate();

    // The system's small-icon width: the side of every menu picture.
    static int IconSize();
    int SetItemBitmap(std::int32_t id, const QImage& bitmap);
    void SetImageIndex(std::int32_t id, int index);
    void ClearImage(std::int32_t id);

private:
    // Takes the menu item made for the record: an item or a separator line.
    Item* CreateItem(std::int32_t parentId, std::int32_t id, bool known, std::int32_t hintId,
                     std::int32_t captionId, int index, QAction* menuItem);
    void MarkBelow(std::int32_t id, bool withSeparators, bool detach);
    void RemoveAt(std::size_t index);
    std::size_t IndexOf(const Item* item) const;

    QWidget* owner_;
    QMenuBar* menuBar_;
    const TLangMgr& texts_;
    platform::IniFile key_;
    std::vector<std::unique_ptr<Item>> items_;
    std::vector<QImage> images_;
    std::uint32_t useTimeAtStart_;
    std::uint32_t tickAtStart_;
    int pictureWidth_ = 0;
    int pictureHeight_ = 0;
    std::int32_t nextOwnId_ = -1;
};
