#include "RefusedCharactersBox.h"

#include "FormatText.h"
#include "LangMgr.h"
#include "MessageForm.h"
#include "TitleFit.h"

#include <algorithm>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QStringList>
#include <string>

namespace {

// Between the edit and the box below it.
constexpr int gap = 4;

// Hands the keyboard back to the edit's window where the platform gives it
// to the box all the same, as it shows.
class KeyboardKeeper : public QObject {
public:
    KeyboardKeeper(QWidget& box, QWidget& window) : QObject(&box), window_(&window) {
        box.installEventFilter(this);
    }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate && window_)
            window_->activateWindow();
        return false;
    }

private:
    QPointer<QWidget> window_;
};

QString spaced(const std::u32string& characters) {
    QStringList each;
    for (const char32_t character : characters)
        each << QString::fromUcs4(&character, 1);
    return each.join(u' ');
}

} // namespace

TRefusedCharactersBox::TRefusedCharactersBox(QLineEdit& edit, const TLangMgr& langMgr,
                                             int textNumber)
    : edit_(edit), langMgr_(langMgr), textNumber_(textNumber) {}

TRefusedCharactersBox::~TRefusedCharactersBox() {
    delete box_;
}

void TRefusedCharactersBox::Tell(const QString& characters) {
    if (!box_ || !box_->isVisible())
        named_.clear();
    const std::size_t before = named_.size();
    for (const char32_t character : characters.toUcs4()) {
        if (named_.find(character) == std::u32string::npos)
            named_ += character;
    }
    if (named_.size() == before)
        return;

    // A window of the edit's window, so that a modal dialog holding the edit
    // does not block it and takes it along when it closes. It takes no
    // keyboard, and is kept on top: a window manager puts a window that did
    // not take the keyboard under the one that has it.
    TMessageForm* box =
        BuildMessageForm(langMgr_, FormatText(langMgr_.GetString(textNumber_), {spaced(named_)}),
                         mtWarning, MessageButton::OK);
    QWidget& window = *edit_.window();
    box->setParent(&window,
                   box->windowFlags() | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    box->setAttribute(Qt::WA_ShowWithoutActivating);
    new KeyboardKeeper(*box, window);
    QObject::connect(box, &QDialog::finished, box, &QObject::deleteLater);
    Place(*box);
    box->show();
    // The box naming fewer characters goes once the new one shows.
    delete box_;
    box_ = box;
}

// Below the edit, leaving it in sight; above it where the screen ends first.
void TRefusedCharactersBox::Place(TMessageForm& box) const {
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    const QPoint top = edit_.mapToGlobal(QPoint(0, 0));
    const int height = box.height() + WindowFrameHeight();
    int y = top.y() + edit_.height() + gap;
    if (y + height > screen.bottom())
        y = top.y() - gap - height;
    box.move(
        std::clamp(top.x(), screen.left(), std::max(screen.left(), screen.right() - box.width())),
        std::clamp(y, screen.top(), std::max(screen.top(), screen.bottom() - height)));
}
