#include "RefusedCharactersBox.h"

#include "FormatText.h"
#include "LangMgr.h"
#include "MessageForm.h"
#include "TipPlace.h"

#include <algorithm>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStringList>
#include <QStyle>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolTip>
#include <string>
#include <utility>
#include <vector>

namespace {

// "A league file cannot hold the characters %s: ..."
constexpr int unheldCharactersText = 63670;
// "In the field "%s":"
constexpr int fieldText = 63860;
// "In the field "%s" of the page "%s":"
constexpr int fieldOfPageText = 63964;
// "The whole text pasted, "%s", was refused: ..."
constexpr int pastedText = 63861;
constexpr int okText = 62;

constexpr int iconSize = 32;
// A tip's text is wrapped at a third of the screen's width, or narrower
// where only a narrower tip finds room beside its field, down to this many
// characters.
constexpr int narrowestLine = 24;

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

// A caption without its shortcut marks and closing colon.
QString plainCaption(QString caption) {
    caption.replace(QLatin1String("&&"), QString(QChar::ObjectReplacementCharacter))
        .remove(u'&')
        .replace(QChar::ObjectReplacementCharacter, u'&');
    caption = caption.trimmed();
    while (caption.endsWith(u':'))
        caption = caption.chopped(1).trimmed();
    return caption;
}

// The fields of the window that a label names, each with the label's
// caption: the label's buddy, or the field a form layout sets beside it.
std::vector<std::pair<const QWidget*, QString>> labelledFields(const QWidget& window) {
    std::vector<std::pair<const QWidget*, QString>> fields;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->buddy())
            fields.emplace_back(label->buddy(), plainCaption(label->text()));
    }
    for (const QFormLayout* form : window.findChildren<QFormLayout*>()) {
        for (int row = 0; row < form->rowCount(); ++row) {
            const QLayoutItem* labelItem = form->itemAt(row, QFormLayout::LabelRole);
            const QLayoutItem* fieldItem = form->itemAt(row, QFormLayout::FieldRole);
            const auto* label =
                labelItem ? qobject_cast<const QLabel*>(labelItem->widget()) : nullptr;
            if (label && fieldItem && fieldItem->widget())
                fields.emplace_back(fieldItem->widget(), plainCaption(label->text()));
        }
    }
    return fields;
}

// The name of the page holding the field: its tab's caption, or the title a
// page of a stack of pages bears (a wizard's step).
QString pageName(const QWidget& field) {
    for (const QWidget* page = &field; page && !page->isWindow(); page = page->parentWidget()) {
        const auto* stack = qobject_cast<const QStackedWidget*>(page->parentWidget());
        if (!stack)
            continue;
        if (const auto* tabs = qobject_cast<const QTabWidget*>(stack->parentWidget())) {
            if (const int tab = tabs->indexOf(const_cast<QWidget*>(page)); tab >= 0)
                return plainCaption(tabs->tabText(tab));
        }
        if (!page->windowTitle().isEmpty())
            return page->windowTitle();
    }
    return {};
}

// The line naming the field by its label, and by its page too where another
// field of the window bears the same label (on another page of a wizard).
QString fieldLine(const QWidget& field, const TLangMgr& langMgr) {
    const auto fields = labelledFields(*field.window());
    const auto own = std::find_if(fields.begin(), fields.end(),
                                  [&field](const auto& named) { return named.first == &field; });
    if (own == fields.end() || own->second.isEmpty())
        return {};
    const bool alike = std::any_of(fields.begin(), fields.end(), [&](const auto& named) {
        return named.first != &field && named.second == own->second;
    });
    if (const QString page = alike ? pageName(field) : QString(); !page.isEmpty())
        return FormatText(langMgr.GetString(fieldOfPageText), {own->second, page});
    return FormatText(langMgr.GetString(fieldText), {own->second});
}

// Whether the widget is a control the user acts on: a button, a field, a
// list.
bool isControl(const QWidget& widget) {
    if (qobject_cast<const QLineEdit*>(&widget))
        // The line edit of a drop-down list or a spin box is its own.
        return !qobject_cast<const QComboBox*>(widget.parentWidget()) &&
               !qobject_cast<const QAbstractSpinBox*>(widget.parentWidget());
    return qobject_cast<const QAbstractButton*>(&widget) ||
           qobject_cast<const QComboBox*>(&widget) ||
           qobject_cast<const QAbstractSpinBox*>(&widget) ||
           qobject_cast<const QAbstractItemView*>(&widget) ||
           qobject_cast<const QTextEdit*>(&widget) || qobject_cast<const QPlainTextEdit*>(&widget);
}

// Whether the user can type into the control now.
bool isTyped(const QWidget& widget) {
    if (!widget.isEnabled())
        return false;
    if (const auto* line = qobject_cast<const QLineEdit*>(&widget))
        return !line->isReadOnly();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(&widget))
        return !spin->isReadOnly();
    if (const auto* list = qobject_cast<const QComboBox*>(&widget))
        return list->isEditable();
    if (const auto* text = qobject_cast<const QTextEdit*>(&widget))
        return !text->isReadOnly();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(&widget))
        return !text->isReadOnly();
    return false;
}

// The field, the window and where the window's other controls show on the
// screen, each by how the user can use it.
TTipRoom roomAround(const QWidget& field) {
    const QWidget& window = *field.window();
    TTipRoom room{field.screen()->availableGeometry(),
                  QRect(field.mapToGlobal(QPoint(0, 0)), field.size()),
                  window.frameGeometry(),
                  {},
                  {},
                  {}};
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->window() != &window || !widget->isVisible() || !isControl(*widget) ||
            widget == &field || field.isAncestorOf(widget))
            continue;
        const QRect place(widget->mapToGlobal(QPoint(0, 0)), widget->size());
        if (isTyped(*widget))
            room.typed.push_back(place);
        else if (widget->isEnabled())
            room.controls.push_back(place);
        else
            room.unusable.push_back(place);
    }
    return room;
}

// The tip of one window, naming what one of its fields refused.
class RefusalBox : public QObject {
public:
    RefusalBox(QWidget& window, QLineEdit& edit, const TLangMgr& langMgr)
        : QObject(&window), window_(window), edit_(&edit), langMgr_(langMgr) {
        QObject::connect(&edit, &QObject::destroyed, this, &RefusalBox::Close);
        // Escape reaches the focus widget first: the tip sees it before it.
        qApp->installEventFilter(this);
    }
    ~RefusalBox() override { delete tip_; }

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
        if (tip_)
            tip_->hide();
        deleteLater();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (closed_)
            return false;
        switch (event->type()) {
        case QEvent::Hide:
            // The field hidden with its page or its window, or the tip
            // closed by whoever closes windows.
            if (watched == edit_ || (tip_ && watched == tip_))
                Close();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (watched == &window_ && tip_ && tip_->isVisible())
                Place();
            break;
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            const auto* widget = qobject_cast<QWidget*>(watched);
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && widget &&
                (widget->window() == &window_ || widget->window() == tip_)) {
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
        if (const QString line = fieldLine(fieldOf(*edit_), langMgr_); !line.isEmpty())
            lines << line;
        for (const QString& pasted : pasted_)
            lines << FormatText(langMgr_.GetString(pastedText), {pasted});
        lines << FormatText(langMgr_.GetString(charactersText_), {spaced(named_)});
        return lines.join(u'\n');
    }

    // A tip rather than a window of its own: no frame, no title bar, no
    // entry in the task bar, and it never takes the keyboard, so that the
    // typing after a refused key goes on in the field. It is built once and
    // its text follows the refusals, so that it shows as the key is refused.
    void Build() {
        tip_ = new QFrame(&window_,
                          Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
        tip_->setObjectName(QStringLiteral("RefusalTip"));
        tip_->setAttribute(Qt::WA_ShowWithoutActivating);
        tip_->setFrameStyle(QFrame::Box | QFrame::Plain);
        tip_->setPalette(QToolTip::palette());
        tip_->setBackgroundRole(QPalette::ToolTipBase);
        tip_->setForegroundRole(QPalette::ToolTipText);
        tip_->setAutoFillBackground(true);
        auto* icon = new QLabel(tip_);
        icon->setPixmap(
            tip_->style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(iconSize, iconSize));
        message_ = new TMessageText(QString(), tip_);
        message_->setObjectName(QStringLiteral("Message"));
        message_->setForegroundRole(QPalette::ToolTipText);
        auto* ok = new QPushButton(langMgr_.GetString(okText), tip_);
        ok->setObjectName(QStringLiteral("Button3"));
        ok->setFocusPolicy(Qt::NoFocus);
        QObject::connect(ok, &QPushButton::clicked, this, &RefusalBox::Close);
        auto* layout = new QGridLayout(tip_);
        layout->addWidget(icon, 0, 0, Qt::AlignTop);
        layout->addWidget(message_, 0, 1);
        layout->addWidget(ok, 1, 1, Qt::AlignRight);
        tip_->installEventFilter(this);
    }

    void Show() {
        if (!tip_)
            Build();
        message_->setText(Text());
        Place();
        tip_->show();
        tip_->raise();
    }

    // The tip beside its field, its text wrapped to find room there.
    void Place() {
        const QWidget& field = fieldOf(*edit_);
        const auto wrapAt = [this](int width) {
            message_->setFixedSize(
                TMessageText::TextSize(message_->font(), message_->text(), width));
            tip_->adjustSize();
            return tip_->size();
        };
        const TTipPlace place =
            PlaceTip(roomAround(field), wrapAt, field.screen()->availableGeometry().width() / 3,
                     message_->fontMetrics().averageCharWidth() * narrowestLine);
        wrapAt(place.textWidth);
        tip_->move(place.at);
    }

    QWidget& window_;
    QPointer<QLineEdit> edit_;
    const TLangMgr& langMgr_;
    std::u32string named_;
    QStringList pasted_;
    QPointer<QFrame> tip_;
    TMessageText* message_ = nullptr;
    int charactersText_ = 0;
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
