/*
 * Collects every place in the program's menu and toolbar definitions that opens a statistics
 * window, by letting the program's own readers build a hidden main window and then walking what
 * they built. Each entry carrying the window action type is recorded with its origin and
 * parameters, and the first parameter is the window kind. everyWindowItem then adds a bare entry
 * for each kind the registry can create that no definition item opens.
 */
#include "WindowItems.h"

#include "FileName.h"
#include "LangMgr.h"
#include "menus/ButtonBarXML.h"
#include "menus/HMIButtonBar.h"
#include "menus/HMIMainMenu.h"
#include "menus/HMIPopupMenu.h"
#include "menus/MainMenuXML.h"
#include "shell/factory/WindowKinds.h"
#include "TempFolder.h"
#include "TestPaths.h"

#include <QAction>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include <set>

namespace frameworktest {

namespace {

// The action type of the definitions' items that open a statistics window.
constexpr std::uint16_t windowAction = 2;

// Recurses into submenus, so items at any depth are found; an action with no matching item, where
// FindItem returns null, is skipped, but its submenu is still searched.
void collectMenuItems(const THMIMainMenu& menu, const QList<QAction*>& actions,
                      std::vector<WindowItem>& items) {
    for (QAction* action : actions) {
        if (const THMIMainMenu::Item* item = menu.FindItem(menu.ItemId(action));
            item && item->actionType == windowAction)
            items.push_back({"menu item " + std::to_string(item->id), item->parameters});
        if (action->menu())
            collectMenuItems(menu, action->menu()->actions(), items);
    }
}

} // namespace

std::vector<WindowItem> definitionWindowItems() {
    std::vector<WindowItem> items;
    QMainWindow owner;
    TLangMgr texts;
    testsupport::TempFolder folder;
    // The menu's settings file lives in a temporary folder that lasts only for this call.
    THMIMainMenu menu(&owner, owner.menuBar(), texts, folder.filePath("key.ini"));
    menu.BeginBuild();
    {
        TMainMenuXML reader(menu, platform::toFileName(testsupport::programDir() + "/mainmenu.xml"),
                            nullptr, nullptr);
    }
    menu.EndBuild();
    collectMenuItems(menu, owner.menuBar()->actions(), items);

    QToolBar* toolbar = owner.addToolBar("tools");
    // The icon loader returns an empty image for every id, because only the buttons' records are
    // needed here.
    THMIButtonBar bar(toolbar, texts, [](std::int32_t) { return QImage(); });
    TButtonBarXML reader(bar, &owner, texts,
                         platform::toFileName(testsupport::programDir() + "/buttonbar.xml"),
                         nullptr, nullptr);
    for (const QToolButton* button : toolbar->findChildren<QToolButton*>())
        if (const THMIButtonBar::Button* record = bar.FindButton(bar.ButtonId(button));
            record && record->actionType == windowAction)
            items.push_back({"button " + std::to_string(record->id), record->parameters});
    // Popups are numbered from 1, while the items inside each popup are numbered from 0.
    for (int n = 1; n <= bar.PopupCount(); ++n)
        for (int i = 0; i < bar.PopupAt(n)->Count(); ++i)
            if (const THMIPopupMenu::Item* item = bar.PopupAt(n)->ItemAt(i);
                item->actionType == windowAction)
                items.push_back(
                    {"toolbar popup item " + std::to_string(item->id), item->parameters});
    return items;
}

std::vector<WindowItem> everyWindowItem() {
    std::vector<WindowItem> items = definitionWindowItems();
    std::set<std::int32_t> kinds;
    for (const WindowItem& item : items)
        kinds.insert(item.parameters.front());
    // Walks the whole kind range and adds only the kinds that have a creator and that no item
    // collected above already opens.
    for (std::int32_t kind = CWindowKinds::FirstKind; kind <= CWindowKinds::LastKind; ++kind)
        if (CWindowKinds::Program().Creator(kind) && !kinds.count(kind))
            items.push_back({"kind " + std::to_string(kind), {kind}});
    return items;
}

} // namespace frameworktest
