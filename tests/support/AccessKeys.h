#pragma once

#include <QStringList>

class QAction;
class QWidget;

namespace testsupport {

// The access keys (Alt + a letter, or a letter in an open menu) that two
// entries answer at once, one line a clash naming its texts.

// The items of a menu bar or a menu (`name`), level by level: the items
// themselves, then each sub-menu on its own. Every item of a level counts,
// the greyed and the hidden too, as a menu matches them all.
QStringList menuAccessKeyClashes(const QList<QAction*>& items, const QString& name);

// The controls a window shows at once: buttons, check boxes, labels with a
// buddy, group boxes, tab names and the items of its own menu bar, whether
// greyed or not.
QStringList windowAccessKeyClashes(const QWidget& window);

} // namespace testsupport
