/*
 * Creates the QActions behind numbered menu items with owner as their QObject parent, places a
 * sub-item in a QMenu made on its parent action when the first one arrives, and takes actions out
 * of the widgets showing them.
 */
#include "MenuAction.h"

#include "AsTyped.h"

#include <QAction>
#include <QMenu>

namespace menuaction {

QAction* create(QWidget* owner, const QString& caption, const QString& hint,
                const ClickHandler& onClick) {
    auto* action = new QAction(caption, owner);
    if (!hint.isEmpty())
        setHint(action, hint);
    // A click runs the handler and leaves the check mark to it: the mark
    // changes only when the handler sets it.
    QObject::connect(action, &QAction::triggered, action, [action, onClick](bool checked) {
        // When triggered fires Qt has already flipped the mark and checked is the new state, so it
        // is set back: a click on an unchecked item leaves it unchecked until the handler decides.
        if (action->isCheckable())
            action->setChecked(!checked);
        if (onClick)
            onClick(action);
    });
    return action;
}

QAction* createSeparator(QWidget* owner) {
    auto* action = new QAction(owner);
    action->setSeparator(true);
    return action;
}

// A text beside a separator's line would be drawn too.
void setCaption(QAction* action, const QString& caption) {
    if (!action->isSeparator())
        action->setText(caption);
}

void setHint(QAction* action, const QString& hint) {
    action->setStatusTip(hint);
    action->setToolTip(astyped::toolTip(hint));
}

void attach(QWidget* owner, QAction* parent, QAction* child, int index) {
    QMenu* menu = parent->menu();
    if (!menu) {
        menu = new QMenu(owner);
        parent->setMenu(menu);
    }
    const QList<QAction*> items = menu->actions();
    // Any index outside the list appends; 0 inserts before the first sub-item.
    if (index >= 0 && index < items.size())
        menu->insertAction(items[index], child);
    else
        menu->addAction(child);
}

void detach(QAction* action) {
    for (QObject* shown : action->associatedObjects())
        if (auto* widget = qobject_cast<QWidget*>(shown))
            widget->removeAction(action);
}

int subItemCount(const QAction* action) {
    return action->menu() ? static_cast<int>(action->menu()->actions().size()) : 0;
}

} // namespace menuaction
