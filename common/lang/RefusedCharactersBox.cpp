#include "RefusedCharactersBox.h"

#include "FormatText.h"
#include "LangMgr.h"
#include "MessageForm.h"
#include "TitleFit.h"

#include <algorithm>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QStringList>
#include <string>

namespace {

// "A league file cannot hold the characters %s: ..."
constexpr int unheldCharactersText = 63670;
// "In the field "%s":"
constexpr int fieldText = 63860;
// "The whole text pasted, "%s", was refused: ..."
constexpr int pastedText = 63861;

// Between the field and the box beside it.
constexpr int gap = 4;

QString spaced(const std::u32string& characters) {
    QStringList each;
    for (const char32_t character : characters)
        each << QString::fromUcs4(&character, 1);
    return each.join(u' ');
}

// The widget the user sees as the field: an editable drop-down list holds
// its line edit.
QWidget& fieldOf(QLineEdit& edit) {
    if (auto* list = qobject_cast<QComboBox*>(edit.parentWidget()))
        return *list;
    return edit;
}

// The label of the field: the one whose buddy it is, or the one a form
// layout sets beside it.
const QLabel* labelOf(QWidget& field) {
    for (const QLabel* label : field.window()->findChildren<QLabel*>()) {
        if (label->buddy() == &field)
            return label;
    }
    for (const QFormLayout* form : field.window()->findChildren<QFormLayout*>()) {
        if (const auto* label = qobject_cast<const QLabel*>(form->labelForField(&field)))
            return label;
    }
    return nullptr;
}

// The label's text without its shortcut marks and closing colon.
QString fieldName(QWidget& field) {
    const QLabel* label = labelOf(field);
    if (!label)
        return {};
    QString name = label->text();
    name.replace(QLatin1String("&&"), QString(QChar::ObjectReplacementCharacter))
        .remove(u'&')
        .replace(QChar::ObjectReplacementCharacter, u'&');
    name = name.trimmed();
    while (name.endsWith(u':'))
        name = name.chopped(1).trimmed();
    return name;
}

// The box of one window, naming what one of its fields refused.
class RefusalBox : public QObject {
public:
    RefusalBox(QWidget& window, QLineEdit& edit, const TLangMgr& langMgr)
        : QObject(&window), window_(window), edit_(&edit), langMgr_(langMgr) {
        QObject::connect(&edit, &QObject::destroyed, this, &RefusalBox::Close);
        // Escape reaches the focus widget first: the box sees it before it.
        qApp->installEventFilter(this);
    }
    ~RefusalBox() override { delete form_; }

    static RefusalBox* Of(QWidget& window) {
        for (QObject* child : window.children()) {
            auto* box = dynamic_cast<RefusalBox*>(child);
            if (box && !box->closed_)
                return box;
        }
        return nullptr;
    }

    QLineEdit* edit() const { return edit_; }

    void Tell(const TRefusal& refusal) {
        bool more = false;
        const int charactersText =
            refusal.charactersText ? refusal.charactersText : unheldCharactersText;
        if (charactersText != charactersText_) {
            charactersText_ = charactersText;
            more = true;
        }
        for (const char32_t character : refusal.characters.toUcs4()) {
            if (named_.find(character) == std::u32string::npos) {
                named_ += character;
                more = true;
            }
        }
        if (!refusal.pasted.isEmpty() && !pasted_.contains(refusal.pasted)) {
            pasted_ << refusal.pasted;
            more = true;
        }
        if (more)
            Show();
    }

    void Close() {
        if (closed_)
            return;
        closed_ = true;
        if (form_)
            form_->hide();
        deleteLater();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (closed_)
            return false;
        switch (event->type()) {
        case QEvent::Hide:
            if (watched == edit_)
                Close();
            break;
        // The platform may give the keyboard to the box all the same, as
        // it shows: it goes back to the field's window.
        case QEvent::WindowActivate:
            if (watched == form_)
                window_.activateWindow();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (watched == &window_ && form_)
                Place(*form_);
            break;
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            const auto* widget = qobject_cast<QWidget*>(watched);
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && widget &&
                (widget->window() == &window_ || widget->window() == form_)) {
                Close();
                return true;
            }
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    QString Text() const {
        QStringList lines;
        if (const QString name = fieldName(fieldOf(*edit_)); !name.isEmpty())
            lines << FormatText(langMgr_.GetString(fieldText), {name});
        for (const QString& pasted : pasted_)
            lines << FormatText(langMgr_.GetString(pastedText), {pasted});
        lines << FormatText(langMgr_.GetString(charactersText_), {spaced(named_)});
        return lines.join(u'\n');
    }

    // A window of the field's window, so that a modal dialog holding the
    // field does not block it and takes it along when it closes. It takes no
    // keyboard, and is kept on top: a window manager puts a window that did
    // not take the keyboard under the one that has it.
    void Show() {
        TMessageForm* form = BuildMessageForm(langMgr_, Text(), mtWarning, MessageButton::OK);
        form->setParent(&window_, form->windowFlags() | Qt::WindowStaysOnTopHint |
                                      Qt::WindowDoesNotAcceptFocus);
        form->setAttribute(Qt::WA_ShowWithoutActivating);
        QObject::connect(form, &QDialog::finished, this, [this, form] {
            if (form == form_)
                Close();
        });
        Place(*form);
        form->show();
        // The box naming less goes once the new one shows.
        delete form_;
        form_ = form;
    }

    // Beside the field, its top level with the field's; below the field
    // where the screen ends first on the right, above it where it ends
    // below too.
    void Place(TMessageForm& form) const {
        const QWidget& field = fieldOf(*edit_);
        const QRect screen = field.screen()->availableGeometry();
        const QPoint top = field.mapToGlobal(QPoint(0, 0));
        const int height = form.height() + WindowFrameHeight();
        int x = top.x() + field.width() + gap;
        int y = top.y();
        if (x + form.width() > screen.right()) {
            x = top.x();
            y = top.y() + field.height() + gap;
            if (y + height > screen.bottom())
                y = top.y() - gap - height;
        }
        form.move(
            std::clamp(x, screen.left(), std::max(screen.left(), screen.right() - form.width())),
            std::clamp(y, screen.top(), std::max(screen.top(), screen.bottom() - height)));
    }

    QWidget& window_;
    QPointer<QLineEdit> edit_;
    const TLangMgr& langMgr_;
    std::u32string named_;
    QStringList pasted_;
    int charactersText_ = 0;
    QPointer<TMessageForm> form_;
    bool closed_ = false;
};

} // namespace

void TellRefusal(QLineEdit& edit, const TLangMgr& langMgr, const TRefusal& refusal) {
    QWidget& window = *edit.window();
    RefusalBox* box = RefusalBox::Of(window);
    if (box && box->edit() != &edit) {
        box->Close();
        box = nullptr;
    }
    if (!box)
        box = new RefusalBox(window, edit, langMgr);
    box->Tell(refusal);
}
