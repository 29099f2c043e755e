/*
 * Manages the MDI side of the main window. It refreshes the open windows, builds the services
 * handed to each window, and keeps the window menu's list of open windows in step with the MDI
 * area, ticking the current one. windowListItems_ holds the separator and the entries that
 * RefreshWindowMenu added, and every rebuild deletes them first. Each entry is also in
 * windowListGroup_ and stores its subwindow in its data, which is how TickWindowOnTop finds the
 * entry to check.
 */
#include "FenetrePrincipale.h"
#include "WindowMenuEntry.h"

#include "binding/GestBlazons.h"
#include "binding/GestDlg.h"
#include "binding/Language.h"
#include "binding/PrmSoftware.h"
#include "binding/Resource.h"
#include "binding/Web.h"
#include "menus/HMIMainMenu.h"
#include "shell/Application.h"
#include "shell/ProgramObjects.h"
#include "shell/StartLeague.h"
#include "windows/framework/FenetreMDI.h"
#include "windows/table/LeagueDataExpanded.h"

#include <QAction>
#include <QActionGroup>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace {

// The window menu, whose end lists the open statistics windows.
constexpr std::int32_t windowMenuItem = 700;
// Option number whose setting turns the statistic-window hint on.
constexpr int statisticHintOption = 17;

} // namespace

void TFenetrePrincipale::RefreshAllWindows() {
    // Statistics windows reapply language, caption and layout; any other widget is only repainted.
    for (QMdiSubWindow* window : mdiArea_->subWindowList()) {
        auto* statistics = dynamic_cast<TFenetreMDI*>(window->widget());
        if (!statistics) {
            window->widget()->update();
            continue;
        }
        statistics->ApplyLanguageToWindow();
        statistics->RefreshCaption();
        statistics->Relayout();
    }
}

TWindowServices TFenetrePrincipale::WindowServices() const {
    TWindowServices services{*objects_.language, *objects_.settings};
    services.writableSettings = objects_.settings.get();
    // The league is looked up on each call, so the window always gets the league open at that
    // moment.
    services.openLeague = [] { return openLeague().league.get(); };
    services.application = objects_.application.get();
    // An empty address when there is no web object.
    services.webAddress = objects_.web ? objects_.web->GetURL() : std::string();
    services.blazons = objects_.blazons.get();
    services.flags = objects_.flags.get();
    services.catalogue = catalogue_.get();
    services.resource = objects_.resource.get();
    services.buttonBar = buttonBar_.get();
    services.mainMenu = mainMenu_.get();
    return services;
}

void TFenetrePrincipale::RefreshWindowMenu() {
    // Deleting a QAction also takes it out of the menu and the action group, so the old list
    // vanishes before the new one is built.
    for (QAction* item : windowListItems_)
        delete item;
    windowListItems_.clear();
    // Without the main menu, item 700 or its submenu, menu stays null: nothing is added, but the
    // ticks are still refreshed.
    const THMIMainMenu::Item* record = mainMenu_ ? mainMenu_->FindItem(windowMenuItem) : nullptr;
    QMenu* menu = record && record->menuItem ? record->menuItem->menu() : nullptr;
    const QList<QMdiSubWindow*> windows = mdiArea_->subWindowList();
    // The separator goes into windowListItems_ too, so the next rebuild removes it; it is not
    // checkable, so TickWindowOnTop skips it.
    if (menu && !windows.isEmpty())
        windowListItems_ << menu->addSeparator();
    for (qsizetype n = 0; menu && n < windows.size(); ++n) {
        QMdiSubWindow* window = windows[n];
        // Numbers follow subWindowList order from 1: the third window reads "&3 title".
        QAction* item = menu->addAction(WindowMenuEntry(n + 1, window->windowTitle()));
        item->setCheckable(true);
        // TickWindowOnTop compares this pointer with the current subwindow.
        item->setData(QVariant::fromValue<QObject*>(window));
        windowListGroup_->addAction(item);
        // The item is the context object of the title and destroyed connections, so they end when
        // the entry is deleted.
        connect(item, &QAction::triggered, mdiArea_,
                [this, window] { mdiArea_->setActiveSubWindow(window); });
        // The entry follows the title through page and language changes.
        connect(window, &QWidget::windowTitleChanged, item,
                [item, n](const QString& title) { item->setText(WindowMenuEntry(n + 1, title)); });
        // A closed window leaves the list once its frame is gone.
        connect(window, &QObject::destroyed, item, [this] {
            // Queued, the rebuild runs from the event loop after the destroyed signal returns;
            // rebuilding inside it would delete item, the context object of this very connection.
            QMetaObject::invokeMethod(
                this, [this] { RefreshWindowMenu(); }, Qt::QueuedConnection);
        });
        windowListItems_ << item;
    }
    TickWindowOnTop();
}

// Exactly the entry holding the current subwindow is checked; with no current window every entry
// is unchecked.
void TFenetrePrincipale::TickWindowOnTop() {
    QMdiSubWindow* top = mdiArea_->currentSubWindow();
    for (QAction* item : windowListItems_)
        if (item->isCheckable())
            item->setChecked(top && item->data().value<QObject*>() == top);
}

void TFenetrePrincipale::ShowStatisticWindowHint() {
    if (!objects_.settings->GetOption(statisticHintOption))
        return;
    // The hint dialog is shown through the dialog library, in the language of its library file.
    TGestDlg(this, true, objects_.language->GetLibraryFileName()).StatisticWindow();
}
