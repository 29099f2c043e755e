#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <QElapsedTimer>
#include <QTimer>

class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// Clicks the node's check box as a user would.
void clickCheck(QTreeWidget* tree, QTreeWidgetItem* node);

// Acts on the library's modal forms as a user would: each action waits for
// the form showing its step (property "step") with its work done (property
// "ready"); step 0 waits for any ready form, step -1 for a message box.
// When the form an action waits for does not come within the time limit,
// the test fails and from then on every modal form is closed as Escape
// closes it, so that the call that showed them returns.
class FormDriver {
public:
    using Action = std::function<void(QWidget*)>;
    explicit FormDriver(std::chrono::milliseconds limit = std::chrono::seconds(20));
    FormDriver& at(int step, Action action);
    bool done() const { return actions_.empty(); }

private:
    void Act();
    void GiveUp();

    std::deque<std::pair<int, Action>> actions_;
    QTimer timer_;
    QElapsedTimer waiting_;
    std::chrono::milliseconds limit_;
    bool givenUp_ = false;
};
