#include "FormHTTP.h"

#include <algorithm>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr int clientWidth = 338;
constexpr int clientHeight = 90;

} // namespace

TFormHTTP::TFormHTTP(std::function<void()> onCancel)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      LabelTitle(new QLabel(this)), ProgressBar1(new QProgressBar(this)),
      ButtonCancel(new QPushButton(this)) {
    setWindowTitle(QStringLiteral("..."));
    setFixedSize(clientWidth, clientHeight);
    QFont bold = LabelTitle->font();
    bold.setBold(true);
    LabelTitle->setFont(bold);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelTitle);
    layout->addWidget(ProgressBar1);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    layout->addWidget(ButtonCancel, 0, Qt::AlignRight);
    connect(ButtonCancel, &QPushButton::clicked, this, std::move(onCancel));
}

void TFormHTTP::setDisplayMode(std::uint16_t mode) {
    displayMode_ = mode;
    if (mode == 0)
        hide();
    else if (mode == 1)
        shownSinceMode1_ = false;
}

void TFormHTTP::hold(bool held) {
    held_ = held;
    if (held) {
        show();
        centre();
    } else if (displayMode_ != 1 || !shownSinceMode1_)
        hide();
}

void TFormHTTP::beginDownload(const QString& title, const QString& cancelCaption) {
    ButtonCancel->setText(cancelCaption);
    title_ = title;
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    setWindowTitle(QString());
    setFixedWidth(clientWidth);
    // Back to its first width, the window fits the line again.
    lineWidth_ = -1;
    showLine(title);
    if (displayMode_ == 2 || (displayMode_ == 1 && !shownSinceMode1_)) {
        shownSinceMode1_ = true;
        if (!isVisible()) {
            show();
            // Shown, the window has its frame.
            centre();
        }
    }
}

void TFormHTTP::showProgress(std::int64_t received, std::int64_t length) {
    if (length < 0) {
        showLine(QStringLiteral("%1: %2").arg(title_, QString::number(received)));
        ProgressBar1->hide();
        return;
    }
    showLine(QStringLiteral("%1: %2/%3")
                 .arg(title_, QString::number(received), QString::number(length)));
    // The bar counts in kilobytes so that long files stay within its int range.
    ProgressBar1->setMaximum(static_cast<int>(length / 1024));
    ProgressBar1->setValue(static_cast<int>(received / 1024));
    ProgressBar1->show();
}

void TFormHTTP::showFailure(const QString& failure, const QString& cause) {
    const QString line = failure.isEmpty() ? title_ : title_ + QStringLiteral(" - ") + failure;
    showLine(line + QLatin1Char('\n') + cause);
}

void TFormHTTP::refuseDownload(const QString& title) {
    title_ = title;
    ProgressBar1->hide();
}

// The window widens until the line shows whole, and keeps its width to the
// next download, so that the counts do not make it jump; a line wider than
// the screen wraps onto more lines. It stays centred on the screen. A line
// as wide as the last, as counts mostly are, leaves the window as it stands.
void TFormHTTP::showLine(const QString& text) {
    LabelTitle->setText(text);
    const int lineWidth = LabelTitle->fontMetrics().horizontalAdvance(text);
    if (lineWidth == lineWidth_)
        return;
    lineWidth_ = lineWidth;
    LabelTitle->setWordWrap(false);
    const QMargins margins = layout()->contentsMargins();
    const int needs = LabelTitle->sizeHint().width() + margins.left() + margins.right();
    const int widest = screen()->availableGeometry().width() - (frameGeometry().width() - width());
    if (needs > width())
        setFixedWidth(std::min(needs, widest));
    LabelTitle->setWordWrap(needs > width());
    setFixedHeight(std::max(clientHeight, layout()->totalHeightForWidth(width())));
    if (isVisible())
        centre();
}

void TFormHTTP::centre() {
    QRect frame = frameGeometry();
    frame.moveCenter(screen()->availableGeometry().center());
    move(frame.topLeft());
}

void TFormHTTP::endDownload() {
    setWindowTitle(QString());
    ProgressBar1->hide();
    if (held_)
        return;
    LabelTitle->clear();
    if (displayMode_ == 2)
        hide();
}
