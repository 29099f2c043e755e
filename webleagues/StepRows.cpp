/*
 * Builds widgets shared by the library's windows: a highlighted title label, and a step row
 * pairing a small hidden picture label with a text label. Both labels of the row are parented to
 * the given widget.
 */
#include "StepRows.h"

#include <QPalette>

namespace {

constexpr int pictureSide = 11;

} // namespace

QLabel* makeTitlePanel(QWidget* parent, const QString& text, const char* name) {
    auto* title = new QLabel(text, parent);
    title->setObjectName(QString::fromLatin1(name));
    title->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    title->setAutoFillBackground(true);
    // The label fills its own background, so the highlight colour set as its Window colour shows
    // behind the white text.
    QPalette palette = title->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Highlight));
    palette.setColor(QPalette::WindowText, Qt::white);
    title->setPalette(palette);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    return title;
}

std::tuple<QHBoxLayout*, QLabel*, QLabel*> makeStepRow(QWidget* parent, int n, const QString& text,
                                                       const char* prefix) {
    // The row layout has no parent, so it is the caller's to add to a layout.
    auto* row = new QHBoxLayout;
    auto* image = new QLabel(parent);
    // The prefix "ProgressStep" with n 3 gives the names "ImageProgressStep3" and
    // "LabelProgressStep3".
    image->setObjectName(QStringLiteral("Image%1%2").arg(QString::fromLatin1(prefix)).arg(n));
    image->setFixedSize(pictureSide, pictureSide);
    image->setScaledContents(true);
    QSizePolicy policy = image->sizePolicy();
    // The picture stays hidden until a step shows it, and keeping its size while hidden stops the
    // text from shifting when it appears.
    policy.setRetainSizeWhenHidden(true);
    image->setSizePolicy(policy);
    image->setVisible(false);
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("Label%1%2").arg(QString::fromLatin1(prefix)).arg(n));
    row->addWidget(image, 0, Qt::AlignVCenter);
    row->addWidget(label, 1);
    return {row, image, label};
}
