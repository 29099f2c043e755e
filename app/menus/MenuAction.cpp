#include "MenuAction.h"

#include "AsTyped.h"

#include <QAction>
#include <QMenu>

namespace menuaction {

namespace {

const QString separatorCaption = QStringLiteral("-");

} // namespace

QAction* create(QWidget* owner, const QString& caption, const QString& hint,
                const ClickHandler& onClick) {
    auto* action = new QAction(owner);
    setCaption(action, caption);
    if (!hint.isEmpty())
        setHint(action, hint);
    // A click runs the handler and leaves the check mark to it: the mark
    // changes only when the handler sets it.
    QObject::connect(action, &QAction::triggered, action, [action, onClick](bool checked) {
        if (action->isCheckable())
            action->setChecked(!checked);
        if (onClick)
            onClick(action);
    });
    return action;
}

// A separator shows its line only: a text beside it would be drawn too.
void setCaption(QAction* action, const QString& caption) {
    const bool separator = caption == separatorCaption;
    action->setSeparator(separator);
    action->setText(separator ? QString() : caption);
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
