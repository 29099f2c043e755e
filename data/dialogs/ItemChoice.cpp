#include "ItemChoice.h"

#include <QEvent>
#include <QListWidget>

namespace {

// The list hands its key presses to its own handling from inside this filter,
// so that a current row changed meanwhile is known to come from a key. A click
// is told by the list's own signal; the current row a click moves to is left
// to it, so that the click counts once.
class TItemChoice : public QObject {
public:
    TItemChoice(QListWidget* list, std::function<void()> chosen)
        : QObject(list), list_(list), chosen_(std::move(chosen)) {
        list->installEventFilter(this);
        connect(list, &QListWidget::currentRowChanged, this, [this] {
            if (!keyPressed_)
                return;
            // What the choice itself then sets in the list is the code's.
            keyPressed_ = false;
            chosen_();
        });
        connect(list, &QListWidget::itemClicked, this, [this] { chosen_(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != list_ || event->type() != QEvent::KeyPress)
            return false;
        keyPressed_ = true;
        // Called as the delivery would; a key the list leaves unaccepted still
        // goes on to its parents.
        static_cast<QObject*>(list_)->event(event);
        keyPressed_ = false;
        return true;
    }

private:
    QListWidget* list_;
    std::function<void()> chosen_;
    bool keyPressed_ = false;
};

} // namespace

void OnItemChosen(QListWidget* list, std::function<void()> chosen) {
    new TItemChoice(list, std::move(chosen));
}
