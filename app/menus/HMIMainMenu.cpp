/*
 * Keeps the main menu as a flat list of Item records linked by parentId, each owning one QAction.
 * An INI section stores the program's total use time and the time each item was first seen. Use
 * time is the stored total plus the seconds since construction, and an item is aged by comparing
 * that time with its first-seen value; the destructor writes both back. Items attach to an
 * existing parent as they are created, while top-level items join the menu bar only in EndBuild,
 * which must therefore follow building. Removal marks a subtree recursively, then erases marked
 * items and the children of erased ones, walking from the back.
 */
#include "HMIMainMenu.h"

#include "LangMgr.h"
#include "TickCount.h"
#include "utilities/PictureFit.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QMenuBar>
#include <QPixmap>
#include <QStyle>
#include <QWidget>

#include <set>

namespace {

const QString section = QStringLiteral("MainMenu");
const QString elapsedTimeKey = QStringLiteral("ElapsedTime");

// Builds the per-item settings key: parent 3 and id 310 give "3-310".
QString itemKey(std::int32_t parentId, std::int32_t id) {
    return QStringLiteral("%1-%2").arg(parentId).arg(id);
}

bool isSeparator(const THMIMainMenu::Item& item) {
    return item.menuItem->isSeparator();
}

} // namespace

// A menu bar is created for owner when none is given. useTimeAtStart_ reads the stored elapsed
// time through key_, so key_ must be declared before it.
THMIMainMenu::THMIMainMenu(QWidget* owner, QMenuBar* menuBar, const TLangMgr& texts,
                           const QString& settingsFile)
    : owner_(owner), menuBar_(menuBar ? menuBar : new QMenuBar(owner)), texts_(texts),
      key_(settingsFile, platform::IniFile::Encoding::Utf8),
      useTimeAtStart_(static_cast<std::uint32_t>(key_.readInteger(section, elapsedTimeKey, 0))),
      tickAtStart_(platform::tickCount()) {}

THMIMainMenu::~THMIMainMenu() {
    key_.beginUpdate();
    key_.writeString(section, elapsedTimeKey, QString::number(CurrentUseTime()));
    // Each item's first-seen time is stored under its parent-id key, separators included, and the
    // QActions are deleted only after all times are written.
    for (auto item = items_.rbegin(); item != items_.rend(); ++item)
        key_.writeString(section, itemKey((*item)->parentId, (*item)->id),
                         QString::number((*item)->firstSeen));
    key_.endUpdate();
    for (const auto& item : items_)
        delete item->menuItem;
}

std::uint32_t THMIMainMenu::CurrentUseTime() const {
    // The tick difference is divided by 1000 and added to the stored total: a stored 3600 and a
    // difference of 90500 give 3690.
    return useTimeAtStart_ + (platform::tickCount() - tickAtStart_) / 1000;
}

void THMIMainMenu::EndBuild() {
    // Only items with parentId 0 go on the menu bar; deeper items were attached when they were
    // created.
    for (const auto& item : items_)
        if (item->parentId == 0)
            menuBar_->addAction(item->menuItem);
}

THMIMainMenu::Item* THMIMainMenu::AddItem(std::int32_t parentId, std::int32_t id,
                                          const menuaction::ClickHandler& onClick, bool known,
                                          std::int32_t hintId, std::int32_t captionId) {
    return InsertItem(parentId, id, onClick, known, hintId, captionId, -1);
}

THMIMainMenu::Item* THMIMainMenu::InsertItem(std::int32_t parentId, std::int32_t id,
                                             const menuaction::ClickHandler& onClick, bool known,
                                             std::int32_t hintId, std::int32_t captionId,
                                             int index) {
    // A definition's item without a caption is its separator line.
    if (captionId == 0)
        return CreateItem(parentId, id, known, hintId, captionId, index,
                          menuaction::createSeparator(owner_));
    // A hint id of 0 gives an empty hint. Caption and hint are the texts' current strings, and
    // Retranslate refreshes them later from the stored ids.
    const QString hint = hintId != 0 ? texts_.GetString(hintId) : QString();
    return CreateItem(parentId, id, known, hintId, captionId, index,
                      menuaction::create(owner_, texts_.GetString(captionId), hint, onClick));
}

THMIMainMenu::Item* THMIMainMenu::AddTextItem(std::int32_t parentId, std::int32_t id,
                                              const menuaction::ClickHandler& onClick, bool known,
                                              const QString& hint, const QString& caption) {
    return InsertTextItem(parentId, id, onClick, known, hint, caption, -1);
}

THMIMainMenu::Item* THMIMainMenu::InsertTextItem(std::int32_t parentId, std::int32_t id,
                                                 const menuaction::ClickHandler& onClick,
                                                 bool known, const QString& hint,
                                                 const QString& caption, int index) {
    // Text items store caption and hint ids of 0, so Retranslate leaves their literal texts alone.
    return CreateItem(parentId, id, known, 0, 0, index,
                      menuaction::create(owner_, caption, hint, onClick));
}

THMIMainMenu::Item* THMIMainMenu::AddSeparator(std::int32_t parentId) {
    // Separators are created with id 0, which CreateItem replaces with a negative id of their own.
    return CreateItem(parentId, 0, true, 0, 0, -1, menuaction::createSeparator(owner_));
}

THMIMainMenu::Item* THMIMainMenu::AddRecentSeparator(std::int32_t parentId) {
    Item* item = AddSeparator(parentId);
    // A recent separator is never aged, whatever its stored time.
    item->aged = false;
    return item;
}

THMIMainMenu::Item* THMIMainMenu::CreateItem(std::int32_t parentId, std::int32_t id, bool known,
                                             std::int32_t hintId, std::int32_t captionId, int index,
                                             QAction* menuItem) {
    auto item = std::make_unique<Item>();
    item->parentId = parentId;
    // Items made without an id get one of their own below 0.
    item->id = id != 0 ? id : nextOwnId_--;
    item->captionId = captionId;
    item->hintId = hintId;
    // Separators never read a first-seen time from the settings.
    std::uint32_t seen = 0;
    if (!menuItem->isSeparator())
        seen = static_cast<std::uint32_t>(key_.readInteger(section, itemKey(parentId, id), 0));
    // With a stored time, the item is aged once more than AgeSeconds of use lie between that time
    // and the start of this session. An item never stored is aged if known, and otherwise its age
    // starts now.
    if (seen != 0) {
        item->firstSeen = seen;
        item->aged = useTimeAtStart_ - seen > AgeSeconds;
    } else {
        item->firstSeen = known ? 0 : CurrentUseTime();
        item->aged = known;
    }
    item->menuItem = menuItem;
    // A child is placed only if its parent already exists; a child added before its parent is
    // recorded but sits in no menu.
    if (parentId != 0)
        if (Item* parent = FindItem(parentId))
            menuaction::attach(owner_, parent->menuItem, item->menuItem, index);
    items_.push_back(std::move(item));
    return items_.back().get();
}

// Walks depth-first over the flat list: each clearable, unmarked child of id is marked, then its
// own children, then it is detached if asked. Separators are skipped unless withSeparators, and
// the marked flag keeps an item from being visited twice.
void THMIMainMenu::MarkBelow(std::int32_t id, bool withSeparators, bool detach) {
    for (const auto& item : items_) {
        if (item->parentId != id || !item->clearable || item->marked ||
            (!withSeparators && isSeparator(*item)))
            continue;
        item->marked = true;
        MarkBelow(item->id, withSeparators, detach);
        if (detach)
            menuaction::detach(item->menuItem);
    }
}

// item must be in items_.
std::size_t THMIMainMenu::IndexOf(const Item* item) const {
    std::size_t index = 0;
    while (items_[index].get() != item)
        ++index;
    return index;
}

void THMIMainMenu::RemoveAt(std::size_t index) {
    // The QAction is detached before it is deleted. Erasing shifts later indexes down by one,
    // which is why callers walk backwards.
    menuaction::detach(items_[index]->menuItem);
    delete items_[index]->menuItem;
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
}

// The anchor itself is never removed; the result tells whether any items remain.
bool THMIMainMenu::ClearSubMenu(std::int32_t id, bool withSeparators, bool detach) {
    const Item* anchor = FindItem(id);
    // A missing anchor, or a separator anchor without withSeparators, changes nothing.
    if (!anchor || (!withSeparators && isSeparator(*anchor)))
        return !items_.empty();
    MarkBelow(id, withSeparators, detach);
    std::set<std::int32_t> deleted;
    // Walking from the back keeps the indexes not yet visited valid while erasing.
    for (std::size_t i = items_.size(); i-- > 0;)
        if (items_[i]->marked) {
            deleted.insert(items_[i]->id);
            RemoveAt(i);
        }
    // Separators stay only under items that stay.
    for (std::size_t i = items_.size(); i-- > 0;)
        if (deleted.count(items_[i]->parentId))
            RemoveAt(i);
    return !items_.empty();
}

void THMIMainMenu::DeleteItem(std::int32_t id) {
    if (!FindItem(id))
        return;
    // Non-separator descendants go first, then the separators left directly under id, then the
    // item itself. FindItem is called again because the removals moved the records.
    ClearSubMenu(id, false, true);
    for (std::size_t i = items_.size(); i-- > 0;)
        if (items_[i]->parentId == id)
            RemoveAt(i);
    RemoveAt(IndexOf(FindItem(id)));
}

bool THMIMainMenu::RemoveItemsByTag(std::int32_t tag) {
    bool removed = false;
    // The search restarts after each deletion because DeleteItem reshapes the list. Returns true
    // when at least one item was removed.
    for (;;) {
        Item* item = nullptr;
        for (const auto& candidate : items_)
            if (candidate->tag == tag) {
                item = candidate.get();
                break;
            }
        if (!item)
            return removed;
        DeleteItem(item->id);
        removed = true;
    }
}

void THMIMainMenu::SetClearable(std::int32_t id, bool clearable) {
    if (Item* item = FindItem(id))
        item->clearable = clearable;
}

THMIMainMenu::Item* THMIMainMenu::FindItem(std::int32_t id) const {
    for (const auto& item : items_)
        if (item->id == id)
            return item.get();
    return nullptr;
}

std::int32_t THMIMainMenu::ItemId(const QAction* menuItem) const {
    for (const auto& item : items_)
        if (item->menuItem == menuItem)
            return item->id;
    return 0;
}

// Returns the first item marked with the kind, or null.
THMIMainMenu::Item* THMIMainMenu::FindSpecialMenu(std::uint16_t kind) const {
    for (const auto& item : items_)
        if (item->specialKind == kind)
            return item.get();
    return nullptr;
}

void THMIMainMenu::SetCaption(std::int32_t id, const QString& text) {
    if (Item* item = FindItem(id))
        menuaction::setCaption(item->menuItem, text);
}

void THMIMainMenu::SetHint(std::int32_t id, const QString& text) {
    if (Item* item = FindItem(id))
        menuaction::setHint(item->menuItem, text);
}

void THMIMainMenu::SetChecked(std::int32_t id, bool on) {
    if (Item* item = FindItem(id)) {
        item->menuItem->setCheckable(true);
        item->menuItem->setChecked(on);
    }
}

void THMIMainMenu::SetEnabled(std::int32_t id, bool enabled) {
    if (Item* item = FindItem(id))
        item->menuItem->setEnabled(enabled);
}

void THMIMainMenu::SetVisible(std::int32_t id, bool visible) {
    if (Item* item = FindItem(id))
        item->menuItem->setVisible(visible);
}

bool THMIMainMenu::IsEnabled(std::int32_t id) const {
    const Item* item = FindItem(id);
    return item && item->menuItem->isEnabled();
}

void THMIMainMenu::SetAged(std::int32_t id, bool aged) {
    if (Item* item = FindItem(id))
        item->aged = aged;
}

void THMIMainMenu::ResetItemAge(std::int32_t id) {
    if (Item* item = FindItem(id))
        item->firstSeen = CurrentUseTime();
}

void THMIMainMenu::SetSpecialMenu(std::int32_t id, const std::string& name) {
    // Only these three names set a kind, and any other name leaves the item unchanged.
    // insertPosition records how many sub-items the node had at that moment.
    static const std::pair<const char*, SpecialKind> kinds[] = {
        {"leagues", Leagues}, {"languages", Languages}, {"pluginconfig", PluginConfig}};
    Item* item = FindItem(id);
    for (const auto& [kindName, kind] : kinds)
        if (item && name == kindName) {
            item->specialKind = kind;
            item->insertPosition =
                static_cast<std::uint16_t>(menuaction::subItemCount(item->menuItem));
        }
}

void THMIMainMenu::Retranslate() {
    for (const auto& item : items_) {
        // Only items built from text ids are retranslated.
        if (item->captionId != 0)
            menuaction::setCaption(item->menuItem, texts_.GetString(item->captionId));
        if (item->hintId != 0)
            menuaction::setHint(item->menuItem, texts_.GetString(item->hintId));
    }
}

int THMIMainMenu::IconSize() {
    return QApplication::style()->pixelMetric(QStyle::PM_SmallIconSize);
}

int THMIMainMenu::SetItemBitmap(std::int32_t id, const QImage& bitmap) {
    Item* item = FindItem(id);
    if (!item || bitmap.isNull())
        return -1;
    // The first bitmap set fixes the picture size for all later ones. A bitmap of another size is
    // fitted to that size, passing its own top-left colour.
    if (pictureWidth_ == 0) {
        pictureWidth_ = bitmap.width();
        pictureHeight_ = bitmap.height();
    }
    QImage picture = bitmap;
    if (bitmap.size() != QSize(pictureWidth_, pictureHeight_)) {
        FitGraphicIntoBitmap(bitmap, picture, true, bitmap.pixelColor(0, 0), pictureWidth_,
                             pictureHeight_);
    }
    // images_ only grows: each call appends a picture, even for an item that already had one, and
    // returns its position.
    images_.push_back(picture);
    const int index = static_cast<int>(images_.size()) - 1;
    SetImageIndex(id, index);
    return index;
}

void THMIMainMenu::SetImageIndex(std::int32_t id, int index) {
    Item* item = FindItem(id);
    if (!item)
        return;
    // Any out-of-range index, such as the -1 from ClearImage, clears the icon.
    if (index < 0 || index >= static_cast<int>(images_.size()))
        item->menuItem->setIcon(QIcon());
    else
        item->menuItem->setIcon(QIcon(QPixmap::fromImage(images_[std::size_t(index)])));
}

void THMIMainMenu::ClearImage(std::int32_t id) {
    SetImageIndex(id, -1);
}
