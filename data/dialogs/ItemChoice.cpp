#include "ItemChoice.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>

namespace {

// Enter or Space alone; Enter of the keypad counts as Enter.
bool IsClickKey(const QKeyEvent& key) {
    const bool plain = (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    return plain && (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter ||
                     key.key() == Qt::Key_Space);
}

// A click is told by the list's own signal; the current row a click moves to
// is left to it, so that the click counts once. The keys pass through the
// filter: for a choosing list, the list handles them from inside it, so that a
// current row changed meanwhile is known to come from a key; for an acting
// list, Enter and Space stop there as a click. A right click only opens a
// popup: the list never sees its button, so it moves no row and starts no
// drag, while the context menu event still goes on to the list's parents.
class TItemChoice : public QObject {
public:
    TItemChoice(QListWidget* list, std::function<void()> run, bool acts)
        : QObject(list), list_(list), viewport_(list->viewport()), run_(std::move(run)),
          acts_(acts) {
        list->installEventFilter(this);
        viewport_->installEventFilter(this);
        if (!acts)
            connect(list, &QListWidget::currentRowChanged, this, [this] {
                if (!keyPressed_)
                    return;
                // What the choice itself then sets in the list is the code's.
                keyPressed_ = false;
                run_();
            });
        connect(list, &QListWidget::itemClicked, this, [this] { run_(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Compared as kept: the viewport's last events come while the list
        // is being destroyed, when it can no longer be asked for it.
        if (watched == viewport_)
            return IsRightButton(*event);
        if (watched != list_ || event->type() != QEvent::KeyPress)
            return false;
        if (acts_)
            return ClickByKey(*static_cast<QKeyEvent*>(event));
        keyPressed_ = true;
        // Called as the delivery would; a key the list leaves unaccepted still
        // goes on to its parents.
        static_cast<QObject*>(list_)->event(event);
        keyPressed_ = false;
        return true;
    }

private:
    static bool IsRightButton(const QEvent& event) {
        switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            return static_cast<const QMouseEvent&>(event).button() == Qt::RightButton;
        case QEvent::MouseMove:
            return static_cast<const QMouseEvent&>(event).buttons() == Qt::RightButton;
        default:
            return false;
        }
    }

    // Whether the key ended here. A key held down acts once, as a click does.
    bool ClickByKey(QKeyEvent& key) {
        if (!IsClickKey(key))
            return false;
        if (!key.isAutoRepeat() && list_->currentItem())
            run_();
        key.accept();
        return true;
    }

    QListWidget* list_;
    QObject* viewport_;
    std::function<void()> run_;
    bool acts_;
    bool keyPressed_ = false;
};

} // namespace

void OnItemChosen(QListWidget* list, std::function<void()> chosen) {
    new TItemChoice(list, std::move(chosen), false);
}

void OnItemActivated(QListWidget* list, std::function<void()> act) {
    new TItemChoice(list, std::move(act), true);
}
