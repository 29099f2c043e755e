/*
 * Builds the fixed-height white top panel of the wizards. A left column holds a bold title over a
 * word-wrapped description, and at the right a 55-pixel square paints the wizard's picture centred
 * on white. setTexts fills both labels, while the picture is held from construction on.
 */
#include "WizardTop.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int panelHeight = 58;
constexpr int pictureSide = 55;
constexpr int textMargin = 9;

// The small picture centred on the panel's colour.
class TSmallPicture : public QWidget {
public:
    TSmallPicture(QWidget* parent, const QPixmap& picture) : QWidget(parent), picture_(picture) {
        setObjectName(QStringLiteral("SmallPicturePaintBox"));
        setFixedSize(pictureSide, pictureSide);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        if (picture_.isNull())
            return;
        // The offsets are held at 0, so a picture larger than 55 pixels is drawn from the top-left
        // corner and clipped. A 40-pixel picture starts at 7.
        painter.drawPixmap(std::max(0, (width() - picture_.width()) / 2),
                           std::max(0, (height() - picture_.height()) / 2), picture_);
    }

private:
    QPixmap picture_;
};

} // namespace

TWizardTop::TWizardTop(QWidget* parent, const QPixmap& picture) : QWidget(parent) {
    setObjectName(QStringLiteral("PanelTop"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setFixedHeight(panelHeight);
    auto* layout = new QHBoxLayout(this);
    // Narrow margins: the title and two lines of description fit the panel.
    layout->setContentsMargins(textMargin, 1, 1, 1);
    auto* texts = new QVBoxLayout;
    // With no spacing, the description sits directly below the title.
    texts->setSpacing(0);
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("LabelTopTitle"));
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    description_ = new QLabel(this);
    description_->setObjectName(QStringLiteral("LabelTopDescription"));
    description_->setWordWrap(true);
    texts->addWidget(title_);
    // The description takes the stretch, so spare height goes to it and the title stays at the
    // top.
    texts->addWidget(description_, 1);
    layout->addLayout(texts, 1);
    layout->addWidget(new TSmallPicture(this, picture));
}

void TWizardTop::setTexts(const QString& title, const QString& description) {
    title_->setText(title);
    description_->setText(description);
}
