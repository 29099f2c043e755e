#pragma once

class QTreeWidget;
class QTreeWidgetItem;

namespace testsupport {

// Presses and releases the left button on the node's state picture.
void ClickStatePicture(QTreeWidget* tree, QTreeWidgetItem* node);

// The picture of the library's "IMGSTATE" strip (1 to 6) that the tree
// draws at the node's state picture: every opaque pixel of that picture is
// on screen there; -1 when none of them is.
int ShownStatePicture(QTreeWidget* tree, const QTreeWidgetItem* node, const char* library);

} // namespace testsupport
