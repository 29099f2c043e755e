#pragma once

#include <QString>

#include <functional>

class QAction;
class QWidget;

// The platform side of a numbered menu item, shared by the main menu and
// the popup menus: an action whose sub-items live in a menu of its own,
// made when the first one is attached.
namespace menuaction {

using ClickHandler = std::function<void(QAction*)>;

// An item showing its caption, whatever it holds: a caption of "-" is an
// item too (a team may be named so).
QAction* create(QWidget* owner, const QString& caption, const QString& hint,
                const ClickHandler& onClick);
// A separator line, made only where a menu's definition or code asks for one.
QAction* createSeparator(QWidget* owner);
// A separator keeps showing its line only.
void setCaption(QAction* action, const QString& caption);
void setHint(QAction* action, const QString& hint);
// Index -1 appends.
void attach(QWidget* owner, QAction* parent, QAction* child, int index);
// Takes the action out of every menu and menu bar that shows it.
void detach(QAction* action);
int subItemCount(const QAction* action);

} // namespace menuaction
