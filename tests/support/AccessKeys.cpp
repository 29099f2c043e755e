/*
 * Collects, one level at a time, the texts that mark an access key and reports each key that more
 * than one text of the same level answers. Menus are walked recursively, so each sub-menu is its
 * own level named by its path, and its clashes come before those of the level that holds it. A
 * window forms one level, made of the visible controls that belong to the window itself.
 */
#include "AccessKeys.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>

#include <map>

namespace testsupport {
namespace {

// The texts of one level, by the key each answers; texts without a key are
// left out.
class KeyLevel {
public:
    explicit KeyLevel(QString name) : name_(std::move(name)) {}

    void Add(const QString& text) {
        // A text with no marked letter gives an empty sequence and is skipped.
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty())
            texts_[key[0].toCombined()] << text;
    }

    void AppendClashes(QStringList& clashes) const {
        for (const auto& [key, texts] : texts_)
            if (texts.size() > 1)
                clashes << QStringLiteral("%1: %2 share %3")
                               .arg(name_, texts.join(QStringLiteral(" | ")),
                                    QKeySequence(key).toString());
    }

private:
    QString name_;
    // Keyed by the combined key code, so the clashes of a level come out in key order.
    std::map<int, QStringList> texts_;
};

void menuClashes(const QList<QAction*>& items, const QString& name, QStringList& clashes) {
    KeyLevel level(name);
    for (const QAction* item : items) {
        level.Add(item->text());
        // The sub-menu's items are checked as their own level, not against this one.
        if (item->menu())
            menuClashes(item->menu()->actions(), name + QStringLiteral(" > ") + item->text(),
                        clashes);
    }
    level.AppendClashes(clashes);
}

} // namespace

QStringList menuAccessKeyClashes(const QList<QAction*>& items, const QString& name) {
    QStringList clashes;
    menuClashes(items, name, clashes);
    return clashes;
}

QStringList windowAccessKeyClashes(const QWidget& window) {
    // The level is named by the object name, or by the window title when there is none.
    KeyLevel level(window.objectName().isEmpty() ? window.windowTitle() : window.objectName());
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // Hidden controls and those of a child window, such as a dialog parented to this one, are
        // not shown at once, so they are skipped.
        if (!widget->isVisibleTo(&window) || widget->window() != &window)
            continue;
        // A label counts only with a buddy, since its key has nothing to move the focus to without
        // one.
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            level.Add(button->text());
        else if (const auto* label = qobject_cast<const QLabel*>(widget); label && label->buddy())
            level.Add(label->text());
        else if (const auto* box = qobject_cast<const QGroupBox*>(widget))
            level.Add(box->title());
        else if (const auto* tabs = qobject_cast<const QTabBar*>(widget))
            for (int tab = 0; tab < tabs->count(); ++tab)
                level.Add(tabs->tabText(tab));
        else if (const auto* bar = qobject_cast<const QMenuBar*>(widget))
            for (const QAction* item : bar->actions())
                level.Add(item->text());
    }
    QStringList clashes;
    level.AppendClashes(clashes);
    return clashes;
}

} // namespace testsupport
