#pragma once

#include <deque>
#include <functional>
#include <QTimer>

class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// Clicks the node's check box as a user would.
void clickCheck(QTreeWidget* tree, QTreeWidgetItem* node);

// Acts on the library's modal forms as a user would: each action waits for
// the form showing its step (property "step") with its work done (property
// "ready"); step 0 waits for any ready form, step -1 for a message box.
class FormDriver {
public:
    using Action = std::function<void(QWidget*)>;
    FormDriver();
    FormDriver& at(int step, Action action);
    bool done() const { return actions_.empty(); }

private:
    std::deque<std::pair<int, Action>> actions_;
    QTimer timer_;
};
