#pragma once

class QListWidget;

namespace datadialogstest {

// Right-clicks the list's row as the window system gives it: the button
// pressed and released on the item, then the context menu event, which goes
// on to the list's parents as a popup menu's way there. The row is scrolled
// into view first.
void RightClick(QListWidget* list, int row);

} // namespace datadialogstest
