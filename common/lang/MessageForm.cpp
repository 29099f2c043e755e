/*
 * Builds and shows a modal message box laid out by hand. Margins, spacing and button sizes are
 * scaled from the average character width and height of the form's font. The text is measured at
 * half the screen width and placed in a scroll area when it is taller than the screen leaves room
 * for. An icon and title follow the dialog type, and one button is created for each bit in the
 * button set. Each button ends the dialog with its modal result, except Help, which opens a help
 * page. Default and cancel roles go to the first candidate present in the set. TMessageText
 * measures and paints its text through the same QTextLayout routine, so the lines drawn are the
 * lines measured.
 */
#include "MessageForm.h"

#include "FileName.h"
#include "HelpPage.h"

#include "LangMgr.h"
#include "TitleFit.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <memory>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTextLayout>

namespace {

constexpr int buttonCount = 11;
// (1 << 11) - 1 keeps bits 0 to 10, one for each entry of buttonKinds.
constexpr uint16_t buttonMask = (1u << buttonCount) - 1;
constexpr int iconSize = 32;

struct ButtonKind {
    int32_t captionText;
    int modalResult; // the Help button answers none: it keeps the box open
};

// In bit order: Yes, No, OK, Cancel, Abort, Retry, Ignore, All, No to all,
// Yes to all, Help. Control names are "Button1" to "Button11" in this order.
constexpr std::array<ButtonKind, buttonCount> buttonKinds = {{
    {60, ModalResult::Yes},
    {61, ModalResult::No},
    {62, ModalResult::OK},
    {63, ModalResult::Cancel},
    {64, ModalResult::Abort},
    {65, ModalResult::Retry},
    {66, ModalResult::Ignore},
    {67, ModalResult::All},
    {68, ModalResult::NoToAll},
    {69, ModalResult::YesToAll},
    {70, ModalResult::None},
}};
// Index of the Help entry in buttonKinds, the one whose ModalResult::None keeps the box open.
constexpr int helpBit = 10;

// Title texts of the dialog types warning, error, information, confirmation.
constexpr std::array<int32_t, 4> titleTexts = {75, 76, 77, 78};
// Indexed directly by dialogType, like titleTexts, and only for the types hasIcon accepts.
constexpr std::array<QStyle::StandardPixmap, 4> typeIcons = {
    QStyle::SP_MessageBoxWarning, QStyle::SP_MessageBoxCritical, QStyle::SP_MessageBoxInformation,
    QStyle::SP_MessageBoxQuestion};

bool hasIcon(int dialogType) {
    return dialogType >= mtWarning && dialogType < mtCustom;
}

// Index of the lowest set bit: a button value of 1 << 3 gives 3.
int bitOf(uint16_t button) {
    return std::countr_zero(button);
}

// Integer scaling rounded half away from zero, as the dialog-unit arithmetic expects.
int mulDiv(int number, int numerator, int denominator) {
    // Example: mulDiv(14, 13, 8) is 22.75 and gives 23; mulDiv(5, 1, 2) is 2.5 and gives 3.
    return static_cast<int>(std::lround(static_cast<double>(number) * numerator / denominator));
}

QString titleOf(const MessageTexts& texts, int dialogType) {
    if (hasIcon(dialogType))
        return texts(titleTexts[static_cast<std::size_t>(dialogType)]);
    return QApplication::applicationDisplayName();
}

// The button that takes a role: the first of the candidates in the set.
int roleBit(uint16_t buttons, std::initializer_list<uint16_t> candidates) {
    // A zero candidate never matches, so a defaultButton of 0 falls through to the next
    // candidates.
    for (uint16_t candidate : candidates) {
        if (buttons & candidate)
            return bitOf(candidate);
    }
    return -1;
}

// Lays the text out in lines at most `width` wide and answers the size they take.
QSize layOutLines(QTextLayout& layout, int width) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    qreal height = 0;
    qreal widest = 0;
    layout.beginLayout();
    // Each line is given the full width and stacked below the previous one; the size taken is the
    // widest natural line width and the summed height, both rounded up.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return {static_cast<int>(std::ceil(widest)), static_cast<int>(std::ceil(height))};
}

// A text layout takes a line break as a line separator.
QString withLineSeparators(QString text) {
    return text.replace(QLatin1Char('\n'), QChar::LineSeparator);
}

} // namespace

TMessageText::TMessageText(const QString& text, QWidget* parent) : QLabel(text, parent) {
    // Word wrap makes the label ask heightForWidth, which is overridden to use the same measure as
    // the painting.
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
}

QSize TMessageText::TextSize(const QFont& font, const QString& text, int width) {
    QTextLayout layout(withLineSeparators(text), font);
    return layOutLines(layout, width);
}

// The layout width excludes the horizontal margins, and the vertical margins are added back to the
// height.
int TMessageText::heightForWidth(int width) const {
    const QMargins margins = contentsMargins();
    return TextSize(font(), text(), width - margins.left() - margins.right()).height() +
           margins.top() + margins.bottom();
}

// Replaces QLabel's own drawing, so the lines drawn wrap as TextSize measured them.
void TMessageText::paintEvent(QPaintEvent* /*event*/) {
    QTextLayout layout(withLineSeparators(text()), font());
    const QRect area = contentsRect();
    layOutLines(layout, area.width());
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, area.topLeft());
}

TMessageForm::TMessageForm(QWidget* parent) : QDialog(parent) {}

void TMessageForm::setHelp(int32_t context, const QString& file,
                           std::function<QString(int32_t)> texts) {
    helpContext_ = context;
    helpFile_ = file;
    texts_ = std::move(texts);
}

void TMessageForm::setRoleButtons(QPushButton* defaultButton, QPushButton* cancelButton) {
    defaultButton_ = defaultButton;
    cancelButton_ = cancelButton;
    if (defaultButton_) {
        defaultButton_->setDefault(true);
        defaultButton_->setFocus();
    }
}

void TMessageForm::HelpButtonClick() {
    OpenHelpPage(texts_, helpFile_, helpContext_);
}

void TMessageForm::keyPressEvent(QKeyEvent* event) {
    // Escape without modifiers clicks the cancel-role button. Without one it does nothing, since
    // QDialog never sees the key and cannot reject.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (cancelButton_)
            cancelButton_->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

TMessageForm* BuildMessageForm(const TLangMgr& langMgr, const QString& text, int dialogType,
                               uint16_t buttons, uint16_t defaultButton) {
    return BuildMessageForm([&langMgr](int32_t id) { return langMgr.GetString(id); }, text,
                            dialogType, buttons, defaultButton);
}

TMessageForm* BuildMessageForm(const MessageTexts& texts, const QString& text, int dialogType,
                               uint16_t buttons, uint16_t defaultButton) {
    // Bits above Help are dropped.
    buttons &= buttonMask;
    auto* form = new TMessageForm();
    form->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    form->setWindowTitle(titleOf(texts, dialogType));

    // Spacing follows the average character size of the form's font.
    const QFontMetrics metrics(form->font());
    // Integer division, so any fraction of a pixel in the average width is dropped.
    const int averageWidth = metrics.horizontalAdvance(QStringLiteral(
                                 "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                             52;
    const int averageHeight = metrics.height();
    // Example with averageWidth 7 and averageHeight 16: horzMargin 14, vertMargin 16, buttonWidth
    // 88, buttonHeight 28, vertSpacing 20, buttonSpacing 7.
    const int horzMargin = mulDiv(8, averageWidth, 4);
    const int vertMargin = mulDiv(8, averageHeight, 8);
    const int horzSpacing = mulDiv(10, averageWidth, 4);
    const int vertSpacing = mulDiv(10, averageHeight, 8);
    const int buttonWidth = mulDiv(50, averageWidth, 4);
    const int buttonHeight = mulDiv(14, averageHeight, 8);
    const int buttonSpacing = mulDiv(4, averageWidth, 4);

    const QScreen& screen = *QApplication::primaryScreen();
    // Wrapped at half the primary screen's width.
    const QSize textSize =
        TMessageText::TextSize(form->font(), text, screen.geometry().width() / 2);
    // A text taller than the room the screen leaves it scrolls within the
    // box, so that the box and its buttons keep within the screen.
    const int roomForText = std::max(screen.availableGeometry().height() - WindowFrameHeight() -
                                         buttonHeight - vertSpacing - 2 * vertMargin,
                                     averageHeight);
    const bool scrolls = textSize.height() > roomForText;
    // A scrolling text is widened by the vertical scroll bar so the bar does not cover it.
    const QSize shownSize(
        textSize.width() + (scrolls ? form->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0),
        std::min(textSize.height(), roomForText));
    int blockWidth = shownSize.width();
    int blockHeight = shownSize.height();
    if (hasIcon(dialogType)) {
        blockWidth += iconSize + horzSpacing;
        blockHeight = std::max(blockHeight, iconSize);
    }

    const int count = std::popcount(buttons);
    // Example: three buttons 88 wide with spacing 7 take 3 * 88 + 2 * 7 = 278.
    const int groupWidth = count > 0 ? count * buttonWidth + (count - 1) * buttonSpacing : 0;
    // The box is never narrower than its title needs in the title bar.
    const int clientWidth = std::max(std::max(blockWidth, groupWidth) + 2 * horzMargin,
                                     TitleBarWidth(form->windowTitle()));
    const int clientHeight = blockHeight + buttonHeight + vertSpacing + 2 * vertMargin;
    form->setFixedSize(clientWidth, clientHeight);
    // Centred on the primary screen; ShowMessageFormPos may move it afterwards.
    form->move(screen.geometry().width() / 2 - clientWidth / 2,
               screen.geometry().height() / 2 - clientHeight / 2);

    if (hasIcon(dialogType)) {
        auto* image = new QLabel(form);
        image->setObjectName(QStringLiteral("Image"));
        image->setGeometry(horzMargin, vertMargin, iconSize, iconSize);
        image->setPixmap(form->style()
                             ->standardIcon(typeIcons[static_cast<std::size_t>(dialogType)])
                             .pixmap(iconSize, iconSize));
    }
    auto* message = new TMessageText(text, form);
    message->setObjectName(QStringLiteral("Message"));
    // Right-aligned in the block, so with an icon the text starts after the icon and horzSpacing.
    const QRect textPlace(QPoint(blockWidth - shownSize.width() + horzMargin, vertMargin),
                          shownSize);
    // The label keeps the full measured size inside the scroll area, which shows only shownSize of
    // it.
    if (scrolls) {
        auto* area = new QScrollArea(form);
        area->setObjectName(QStringLiteral("MessageArea"));
        area->setFrameShape(QFrame::NoFrame);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        message->resize(textSize);
        area->setWidget(message);
        area->setGeometry(textPlace);
    } else {
        message->setGeometry(textPlace);
    }

    std::array<QPushButton*, buttonCount> created = {};
    // The button row is centred in the client width.
    int left = (clientWidth - groupWidth) / 2;
    for (int bit = 0; bit < buttonCount; ++bit) {
        if (!(buttons & (1u << bit)))
            continue;
        const ButtonKind& kind = buttonKinds[static_cast<std::size_t>(bit)];
        auto* button = new QPushButton(texts(kind.captionText), form);
        button->setObjectName(QStringLiteral("Button%1").arg(bit + 1));
        // Without auto-default, only the role button chosen below reacts to Enter as default.
        button->setAutoDefault(false);
        button->setGeometry(left, blockHeight + vertMargin + vertSpacing, buttonWidth,
                            buttonHeight);
        if (bit == helpBit)
            QObject::connect(button, &QPushButton::clicked, form, &TMessageForm::HelpButtonClick);
        else
            QObject::connect(button, &QPushButton::clicked, form,
                             [form, result = kind.modalResult] { form->done(result); });
        created[static_cast<std::size_t>(bit)] = button;
        left += buttonWidth + buttonSpacing;
    }

    const auto pick = [&](std::initializer_list<uint16_t> candidates) -> QPushButton* {
        const int bit = roleBit(buttons, candidates);
        return bit < 0 ? nullptr : created[static_cast<std::size_t>(bit)];
    };
    // The first of the candidates that is in the set takes the role.
    form->setRoleButtons(
        pick({defaultButton, MessageButton::OK, MessageButton::Yes, MessageButton::Retry}),
        pick({MessageButton::Cancel, MessageButton::No, MessageButton::OK}));
    // The form has no parent: the caller owns and deletes it.
    return form;
}

int ShowMessageFormPos(const TLangMgr& langMgr, const QString& text, int dialogType,
                       uint16_t buttons, int32_t helpContext, int left, int top,
                       const std::string& helpFile, uint16_t defaultButton) {
    return ShowMessageFormPos([&langMgr](int32_t id) { return langMgr.GetString(id); }, text,
                              dialogType, buttons, helpContext, left, top, helpFile, defaultButton);
}

int ShowMessageFormPos(const MessageTexts& texts, const QString& text, int dialogType,
                       uint16_t buttons, int32_t helpContext, int left, int top,
                       const std::string& helpFile, uint16_t defaultButton) {
    // The unique_ptr deletes the form once exec returns.
    std::unique_ptr<TMessageForm> form(
        BuildMessageForm(texts, text, dialogType, buttons, defaultButton));
    form->setHelp(helpContext, platform::fromFileName(helpFile), texts);
    QPoint position = form->pos();
    // A negative coordinate keeps the centred position on that axis.
    if (left >= 0)
        position.setX(left);
    if (top >= 0)
        position.setY(top);
    form->move(position);
    return form->exec();
}

int ShowMessageForm(const TLangMgr& langMgr, const QString& text, int dialogType, uint16_t buttons,
                    int32_t helpContext, uint16_t defaultButton) {
    // -1 for both coordinates keeps the box centred, and no help file is passed.
    return ShowMessageFormPos(langMgr, text, dialogType, buttons, helpContext, -1, -1, {},
                              defaultButton);
}
