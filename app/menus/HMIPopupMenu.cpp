/*
 * Keeps one popup menu as a flat list of heap-held item records, each wrapping one QAction made by
 * the menuaction helpers, and finds records by id or action with a linear search. Sub-items are
 * attached to their parent's action as they are created, while top-level items reach the popup
 * only in EndBuild, so a build runs BeginBuild, the Add and Insert calls with each parent before
 * its children, then EndBuild. Clear deletes every action, and the destructor also deletes the
 * QMenu only when this object made it.
 */
#include "HMIPopupMenu.h"

#include "LangMgr.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace {

// The only name SetSpecialMenu acts on; any other name is ignored.
constexpr char postponedMatchesName[] = "postponedmatches";

} // namespace

THMIPopupMenu::THMIPopupMenu(QWidget* owner, const TLangMgr& texts, QMenu* existing, bool attach)
    : owner_(owner), texts_(texts), menu_(existing ? existing : new QMenu(owner)),
      ownsMenu_(!existing) {
    if (!existing && attach) {
        owner->setContextMenuPolicy(Qt::CustomContextMenu);
        // The menu is the connection's context object, so the connection ends when an owned menu
        // is deleted; the click point is mapped from owner coordinates to the screen.
        QObject::connect(owner, &QWidget::customContextMenuRequested, menu_,
                         [this](const QPoint& at) { menu_->popup(owner_->mapToGlobal(at)); });
    }
}

THMIPopupMenu::~THMIPopupMenu() {
    // Clear runs first so every action is taken out of the widgets that show it and deleted before
    // the menu itself goes.
    Clear();
    if (ownsMenu_)
        delete menu_;
}

void THMIPopupMenu::EndBuild() {
    for (const auto& item : items_)
        if (item->parentId == 0)
            menu_->addAction(item->menuItem);
}

THMIPopupMenu::Item* THMIPopupMenu::AddItem(std::int32_t parentId, std::int32_t id,
                                            const menuaction::ClickHandler& onClick,
                                            std::uint8_t flag, std::int32_t hintId,
                                            std::int32_t captionId) {
    return InsertItem(parentId, id, onClick, flag, hintId, captionId, -1);
}

THMIPopupMenu::Item* THMIPopupMenu::InsertItem(std::int32_t parentId, std::int32_t id,
                                               const menuaction::ClickHandler& onClick,
                                               std::uint8_t flag, std::int32_t hintId,
                                               std::int32_t captionId, int index) {
    // The id, flag and hint number are still stored for a separator, and setCaption keeps its line
    // without text.
    if (captionId == 0)
        return CreateItem(parentId, id, flag, hintId, captionId, index,
                          menuaction::createSeparator(owner_));
    const QString hint = hintId != 0 ? texts_.GetString(hintId) : QString();
    return CreateItem(parentId, id, flag, hintId, captionId, index,
                      menuaction::create(owner_, texts_.GetString(captionId), hint, onClick));
}

THMIPopupMenu::Item* THMIPopupMenu::AddTextItem(std::int32_t parentId, std::int32_t id,
                                                const menuaction::ClickHandler& onClick,
                                                std::uint8_t flag, const QString& hint,
                                                const QString& caption) {
    // Text and hint numbers of 0 make Retranslate leave the literal texts as given.
    return CreateItem(parentId, id, flag, 0, 0, -1,
                      menuaction::create(owner_, caption, hint, onClick));
}

void THMIPopupMenu::AddSeparator(std::int32_t parentId) {
    // Every separator has id 0, so none can be addressed by id: FindItem(0) returns the first
    // record of id 0, whatever it is.
    CreateItem(parentId, 0, 0, 0, 0, -1, menuaction::createSeparator(owner_));
}

THMIPopupMenu::Item* THMIPopupMenu::CreateItem(std::int32_t parentId, std::int32_t id,
                                               std::uint8_t flag, std::int32_t hintId,
                                               std::int32_t captionId, int index,
                                               QAction* menuItem) {
    auto item = std::make_unique<Item>();
    item->parentId = parentId;
    item->id = id;
    item->captionId = captionId;
    item->hintId = hintId;
    item->flag = flag;
    item->menuItem = menuItem;
    // The parent is looked up among the records made so far; a child whose parent id is unknown
    // stays in the list but shows nowhere.
    if (parentId != 0)
        if (Item* parent = FindItem(parentId))
            menuaction::attach(owner_, parent->menuItem, item->menuItem, index);
    items_.push_back(std::move(item));
    return items_.back().get();
}

void THMIPopupMenu::Clear() {
    for (const auto& item : items_) {
        menuaction::detach(item->menuItem);
        delete item->menuItem;
    }
    items_.clear();
}

// The first record wins, so of two records with one id the later one is never found.
THMIPopupMenu::Item* THMIPopupMenu::FindItem(std::int32_t id) const {
    for (const auto& item : items_)
        if (item->id == id)
            return item.get();
    return nullptr;
}

THMIPopupMenu::Item* THMIPopupMenu::ItemAt(int index) const {
    if (index < 0 || index >= Count())
        return nullptr;
    return items_[std::size_t(index)].get();
}

std::int32_t THMIPopupMenu::ItemId(const QAction* menuItem) const {
    for (const auto& item : items_)
        if (item->menuItem == menuItem)
            return item->id;
    return 0;
}

void THMIPopupMenu::SetCaption(std::int32_t id, const QString& text) {
    if (Item* item = FindItem(id))
        menuaction::setCaption(item->menuItem, text);
}

void THMIPopupMenu::SetChecked(std::int32_t id, bool on) {
    Item* item = FindItem(id);
    if (!item)
        return;
    // Checking an item of a nonzero group unchecks its siblings in that group: with 10, 11 and 12
    // under parent 5 in group 1, SetChecked(11, true) clears 10 and 12. Unchecking touches only
    // the item.
    if (on && item->group != 0)
        for (const auto& other : items_)
            if (other.get() != item && other->parentId == item->parentId &&
                other->group == item->group)
                other->menuItem->setChecked(false);
    // QAction ignores setChecked on an action that is not checkable, so the item is made checkable
    // first.
    item->menuItem->setCheckable(true);
    item->menuItem->setChecked(on);
}

bool THMIPopupMenu::IsChecked(std::int32_t id) const {
    const Item* item = FindItem(id);
    return item && item->menuItem->isChecked();
}

void THMIPopupMenu::SetEnabled(std::int32_t id, bool enabled) {
    if (Item* item = FindItem(id))
        item->menuItem->setEnabled(enabled);
}

bool THMIPopupMenu::IsEnabled(std::int32_t id) const {
    const Item* item = FindItem(id);
    return item && item->menuItem->isEnabled();
}

bool THMIPopupMenu::IsSeparatorOf(const Item& item, std::int32_t parentId) const {
    return item.parentId == parentId && item.menuItem->isSeparator();
}

// A separator stays visible while any item of the run below it, up to the
// next separator of the same parent, is visible.
void THMIPopupMenu::SetVisible(std::int32_t id, bool visible) {
    Item* item = FindItem(id);
    if (!item)
        return;
    item->menuItem->setVisible(visible);
    const std::int32_t parentId = item->parentId;
    std::ptrdiff_t position = 0;
    while (items_[std::size_t(position)].get() != item)
        ++position;
    bool runVisible = visible;
    // The run reaches forward over adjacent records of the same parent until a separator of that
    // parent or a record of another parent.
    std::ptrdiff_t after = position + 1;
    for (; after < Count() && items_[std::size_t(after)]->parentId == parentId &&
           !IsSeparatorOf(*items_[std::size_t(after)], parentId);
         ++after)
        runVisible = runVisible || items_[std::size_t(after)]->menuItem->isVisible();
    // Then backward the same way; before ends on the separator above the run, on another parent's
    // record, or at -1.
    std::ptrdiff_t before = position - 1;
    for (; before >= 0 && items_[std::size_t(before)]->parentId == parentId &&
           !IsSeparatorOf(*items_[std::size_t(before)], parentId);
         --before)
        runVisible = runVisible || items_[std::size_t(before)]->menuItem->isVisible();
    // Only the separator above the run is set: in [separator, 10, 11, separator, 12] of one
    // parent, hiding 10 while 11 is hidden hides the first separator and leaves the second as it
    // was.
    if (before >= 0 && IsSeparatorOf(*items_[std::size_t(before)], parentId))
        items_[std::size_t(before)]->menuItem->setVisible(runVisible);
}

bool THMIPopupMenu::IsVisible(std::int32_t id) const {
    const Item* item = FindItem(id);
    return item && item->menuItem->isVisible();
}

void THMIPopupMenu::Retranslate() {
    for (const auto& item : items_) {
        if (item->captionId != 0)
            menuaction::setCaption(item->menuItem, texts_.GetString(item->captionId));
        if (item->hintId != 0)
            menuaction::setHint(item->menuItem, texts_.GetString(item->hintId));
    }
}

void THMIPopupMenu::SetSpecialMenu(std::int32_t id, const std::string& name) {
    if (name != postponedMatchesName)
        return;
    if (Item* item = FindItem(id)) {
        // The sub-items counted so far become the insert position: with three attached it is 3.
        item->specialKind = PostponedMatchesKind;
        item->insertPosition = static_cast<std::uint16_t>(menuaction::subItemCount(item->menuItem));
    } else {
        // Without a record of that id the kind is kept for the whole popup and read back by
        // SpecialKind.
        specialKind_ = PostponedMatchesKind;
    }
}
