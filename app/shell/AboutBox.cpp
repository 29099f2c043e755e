/*
 * Builds and runs the about dialog: a fixed 416 by 181 layout with a logo column, two text labels,
 * a separator and one button. The constructor loads up to three logos and fits each into a third
 * of the logo column, widening the column and dialog for a wider logo. It then fills the texts
 * from the application and language objects. An event filter on the logo box routes its paint,
 * mouse move and release events to the logo handlers. A move stores which logo is under the
 * pointer, and a later release opens that logo's web address.
 */
#include "AboutBox.h"

#include "FitToTexts.h"

#include <QShowEvent>

#include "binding/Language.h"
#include "binding/Resource.h"
#include "binding/Web.h"
#include "shell/Application.h"
#include "shell/TextFormat.h"
#include "TransparentColour.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <initializer_list>

namespace {

constexpr int CaptionText = 7000;
constexpr int ButtonText = 7100;
// Bitmaps of the resource library, logo 1 to 3.
constexpr std::array<int, 3> logoBitmaps{302, 301, 300};
// Texts of the web library: the program's address, then per partner logo
// its address and its hint.
constexpr std::uint16_t programAddressText = 1;
constexpr std::array<std::uint16_t, 2> partnerAddressTexts{100, 102};
constexpr std::array<std::uint16_t, 2> partnerHintTexts{101, 103};
const char* const pointerCursor = "POINTEE";

constexpr QSize clientSize(416, 181);
constexpr QRect paintBoxPlace(2, 4, 60, 137);
constexpr QRect label10Place(68, 4, 333, 16);
constexpr QRect label7Place(68, 26, 330, 16);
constexpr QRect panelPlace(2, 148, 413, 2);
constexpr QRect buttonPlace(152, 156, 112, 21);
constexpr int fontPixels = 13;

} // namespace

TBoiteAPropos::TBoiteAPropos(QWidget* parent, const CApplication& application,
                             const CResource& resource, const CWeb* web, const TLanguage& language)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      web_(web), applicationName_(TLanguage::AnsiToWide(application.ApplicationName())) {
    setFixedSize(clientSize);
    QFont boxFont(QStringLiteral("Tahoma"));
    boxFont.setPixelSize(fontPixels);
    setFont(boxFont);

    paintBoxLogo_ = new QWidget(this);
    paintBoxLogo_->setObjectName(QStringLiteral("PaintBoxLogo"));
    paintBoxLogo_->setGeometry(paintBoxPlace);
    // Tracking delivers moves with no button pressed, so the logo under the pointer, its hint and
    // cursor are known before any click.
    paintBoxLogo_->setMouseTracking(true);
    paintBoxLogo_->installEventFilter(this);
    label10_ = new QLabel(this);
    label10_->setObjectName(QStringLiteral("Label10"));
    label10_->setGeometry(label10Place);
    label7_ = new QLabel(this);
    label7_->setObjectName(QStringLiteral("Label7"));
    label7_->setGeometry(label7Place);
    auto* panel1 = new QFrame(this);
    panel1->setObjectName(QStringLiteral("Panel1"));
    panel1->setGeometry(panelPlace);
    panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    button1_ = new QPushButton(this);
    button1_->setObjectName(QStringLiteral("Button1"));
    button1_->setGeometry(buttonPlace);
    button1_->setDefault(true);
    // The only button closes the dialog as accepted.
    connect(button1_, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });

    // A missing bitmap leaves its logo empty, its rectangle a point. Each
    // logo keeps its proportions within its third of the picture box, which
    // widens, with the box, to the widest logo.
    const int third = paintBoxPlace.height() / 3;
    // Starts at the box's 60 pixels, so the column never narrows; a 160 by 90 logo scales to 80 by
    // 45, making logoWidth 80 and the extra 20.
    int logoWidth = paintBoxPlace.width();
    for (std::size_t n = 0; n < logos_.size(); ++n) {
        QImage& logo = logos_[n];
        resource.LoadBitmap(logoBitmaps[n], logo);
        if (logo.isNull())
            continue;
        // The top-left pixel's colour is taken as the background and cleared before scaling.
        MakeColourTransparent(logo, logo.pixel(0, 0));
        if (logo.height() > third)
            logo = logo.scaledToHeight(third, Qt::SmoothTransformation);
        logoWidth = std::max(logoWidth, logo.width());
    }
    // Passes zero or less when every logo fits the original 60 pixels, and then nothing moves.
    WidenLogoColumn(logoWidth - paintBoxPlace.width());
    for (std::size_t n = 0; n < logos_.size(); ++n) {
        const QImage& logo = logos_[n];
        // Rectangles are relative to the logo box; an 80-wide logo in an 80-wide column gets left
        // 0, and the second logo (n = 1) of height 45 gets top 45.
        const int left = (logoWidth - logo.width()) / 2;
        const int top = third * int(n) + (third - logo.height()) / 2;
        rects_[n] = QRect(QPoint(left, top), QPoint(left + logo.width(), top + logo.height()));
    }
    // Falls back to Qt's pointing hand when the resource holds no such cursor.
    if (!resource.LoadCursor(pointerCursor, pointer_))
        pointer_ = QCursor(Qt::PointingHandCursor);

    setWindowTitle(language.GetString(CaptionText));
    label10_->setText(TLanguage::AnsiToWide(
        formatText("%s (%s)", {application.ApplicationName(), application.VersionText()})));
    label7_->setText(TLanguage::AnsiToWide(application.CopyrightLine()));
    button1_->setText(language.GetString(ButtonText));
}

void TBoiteAPropos::showEvent(QShowEvent* event) {
    // Runs on each showing, after the constructor's widening, so the fitting starts from the
    // widened layout.
    FitToTexts(*this);
    QDialog::showEvent(event);
}

// The picture box and the box widen by the same amount; the texts move right.
void TBoiteAPropos::WidenLogoColumn(int extra) {
    // Zero or less leaves every widget where the constructor placed it.
    if (extra <= 0)
        return;
    paintBoxLogo_->resize(paintBoxLogo_->width() + extra, paintBoxLogo_->height());
    for (QWidget* moved : std::initializer_list<QWidget*>{label10_, label7_})
        moved->move(moved->x() + extra, moved->y());
    // Half the extra keeps the button centred in the wider dialog.
    button1_->move(button1_->x() + extra / 2, button1_->y());
    // Reads width() before setFixedSize changes it: 416 + 20 - 3 gives 433, keeping the separator
    // 3 pixels narrower than the dialog; swapping the two lines would add the extra twice.
    findChild<QFrame*>(QStringLiteral("Panel1"))->resize(width() + extra - 3, 2);
    setFixedSize(width() + extra, height());
}

bool TBoiteAPropos::eventFilter(QObject* watched, QEvent* event) {
    if (watched != paintBoxLogo_)
        return QDialog::eventFilter(watched, event);
    // Handled events return true so the bare widget does no handling of its own; other event types
    // go on as usual.
    switch (event->type()) {
    case QEvent::Paint:
        PaintBoxLogoPaint();
        return true;
    case QEvent::MouseMove:
        PaintBoxLogoMouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
        return true;
    case QEvent::MouseButtonRelease:
        PaintBoxLogoClick();
        return true;
    default:
        return false;
    }
}

void TBoiteAPropos::PaintBoxLogoPaint() {
    QPainter painter(paintBoxLogo_);
    for (std::size_t n = 0; n < logos_.size(); ++n)
        painter.drawImage(rects_[n].topLeft(), logos_[n]);
}

// Edges count as inside; the last logo holding the point wins.
void TBoiteAPropos::PaintBoxLogoMouseMove(const QPoint& point) {
    // Reset on every move, so leaving all logos clears the hint and cursor below.
    logoUnderMouse_ = 0;
    for (std::size_t n = 0; n < rects_.size(); ++n) {
        const QRect& r = rects_[n];
        if (point.x() >= r.left() && point.x() <= r.left() + r.width() && point.y() >= r.top() &&
            point.y() <= r.top() + r.height())
            logoUnderMouse_ = int(n) + 1;
    }
    if (logoUnderMouse_ == 0) {
        paintBoxLogo_->setToolTip(QString());
        paintBoxLogo_->unsetCursor();
        return;
    }
    // 1 is the program's logo; 2 and 3 index the partner tables at 0 and 1, so logo 3 takes hint
    // text 103.
    if (logoUnderMouse_ == 1)
        paintBoxLogo_->setToolTip(applicationName_);
    else
        paintBoxLogo_->setToolTip(web_ ? TLanguage::AnsiToWide(web_->LoadStringDLL(
                                             partnerHintTexts[std::size_t(logoUnderMouse_ - 2)]))
                                       : QString());
    paintBoxLogo_->setCursor(pointer_);
}

void TBoiteAPropos::PaintBoxLogoClick() {
    // Acts on the logo found by the last move; any button's release counts.
    if (logoUnderMouse_ == 0 || !web_)
        return;
    const std::uint16_t text = logoUnderMouse_ == 1
                                   ? programAddressText
                                   : partnerAddressTexts[std::size_t(logoUnderMouse_ - 2)];
    OpenInBrowser(TLanguage::AnsiToWide(web_->LoadStringDLL(text)));
}
