#include "SplashForm.h"

#include "FitToTexts.h"

#include <QShowEvent>

#include "binding/Language.h"
#include "shell/Application.h"
#include "shell/InternalTable.h"
#include "shell/TextFormat.h"
#include "WindowMessage.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>

namespace {

// Window message numbers handled in event(); for scan progress the maximum is three times the
// message's lParam.
constexpr std::uint32_t progressMessage = 1124;
constexpr std::uint32_t scanProgressMessage = 2024;
constexpr std::uint32_t stepMessage = 2025;
// Each of the three scans fills a third of the bar.
constexpr int scanThirds = 3;

// Timer period in ms and the opacity step out of 255. Steps 0, 5, ..., 250 set the opacity and the
// 52nd tick, at 255, ends the fade, so it takes about 52 × 39 ms, roughly 2 s.
constexpr int fadeInterval = 39;
constexpr int fadeStep = 5;
constexpr int opaque = 255;

const QString fontFamily = QStringLiteral("Tahoma");

QLabel* centredLabel(QWidget* parent, const QRect& place) {
    auto* label = new QLabel(parent);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

TSplashForm::TSplashForm(QWidget* owner, const CApplication& application, const TLanguage& language)
    : QWidget(owner, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      language_(language) {
    // The children below sit in fixed rectangles inside this size; showEvent may still grow the
    // window to its texts.
    setFixedSize(403, 111);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
    QFont font(fontFamily);
    font.setPixelSize(13);
    setFont(font);

    auto* title = centredLabel(this, QRect(5, 4, 393, 50));
    title->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    title->setAutoFillBackground(true);
    QPalette titleColours = title->palette();
    // The title takes the palette's highlight colours as its background and text colour.
    titleColours.setColor(QPalette::Window, titleColours.color(QPalette::Highlight));
    titleColours.setColor(QPalette::WindowText, titleColours.color(QPalette::HighlightedText));
    title->setPalette(titleColours);
    QFont titleFont(fontFamily);
    titleFont.setPixelSize(35);
    title->setFont(titleFont);
    title->setText(
        QStringLiteral("%1 %2").arg(language.LibraryTextToWide(application.ApplicationName()),
                                    language.LibraryTextToWide(application.MajorVersion())));

    // The splash's copyright line names the years only; the about box adds
    // the author.
    auto* copyright = centredLabel(this, QRect(4, 57, 393, 16));
    copyright->setObjectName(QStringLiteral("LabelCopyright"));
    copyright->setText(language.LibraryTextToWide(formatText(
        application.InternalString(InternalText::CopyrightLine), {application.CopyrightYears()})));
    stepLabel_ = centredLabel(this, QRect(4, 73, 393, 16));

    progressBar_ = new QProgressBar(this);
    progressBar_->setGeometry(5, 92, 393, 16);
    progressBar_->setTextVisible(false);
    // The bar stays hidden until the first progress message arrives.
    progressBar_->hide();

    fadeInTimer_.setInterval(fadeInterval);
    connect(&fadeInTimer_, &QTimer::timeout, this, &TSplashForm::FadeInTimer);
}

bool TSplashForm::InitFadeIn() {
    // Translucent top-level windows need a compositing window system.
    const QString platform = QGuiApplication::platformName();
    // Only the xcb and Wayland platforms fade. Elsewhere the window is opaque at once and
    // fadeInDone_ is already true, so the caller's wait loop ends immediately.
    canFade_ = platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
    if (canFade_) {
        setWindowOpacity(0.0);
        return true;
    }
    setWindowOpacity(1.0);
    fadeInDone_ = true;
    return false;
}

void TSplashForm::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    // The fade starts at the first paint only, once the window is on screen; later paints change
    // nothing.
    if (!firstPaint_)
        return;
    firstPaint_ = false;
    if (canFade_) {
        step_ = 0;
        fadeInTimer_.start();
    }
}

void TSplashForm::FadeInTimer() {
    if (step_ >= opaque) {
        setWindowOpacity(1.0);
        fadeInDone_ = true;
        fadeInTimer_.stop();
        return;
    }
    setWindowOpacity(step_ / double(opaque));
    step_ += fadeStep;
    // Asks for a repaint after each opacity change.
    update();
}

void TSplashForm::showEvent(QShowEvent* event) {
    FitToTexts(*this);
    QWidget::showEvent(event);
}

void TSplashForm::ShowProgress(int position, int maximum) {
    progressBar_->show();
    // The maximum is set only when it differs, so repeated messages with the same maximum just
    // move the value.
    if (progressBar_->maximum() != maximum)
        progressBar_->setMaximum(maximum);
    progressBar_->setValue(position);
}

bool TSplashForm::event(QEvent* event) {
    if (event->type() != platform::WindowMessage::eventType)
        return QWidget::event(event);
    const auto* message = static_cast<const platform::WindowMessage*>(event);
    const int wParam = static_cast<int>(message->wParam());
    const int lParam = static_cast<int>(message->lParam());
    switch (message->message()) {
    case progressMessage:
        ShowProgress(wParam, lParam);
        return true;
    case scanProgressMessage:
        // Scan positions run over all three scans: with lParam 100 the maximum is 300, and wParam
        // 150 fills half the bar.
        ShowProgress(wParam, scanThirds * lParam);
        return true;
    case stepMessage:
        // wParam 0 hides the step label; any other value is the language string number to show.
        if (wParam == 0) {
            stepLabel_->hide();
        } else {
            stepLabel_->setText(language_.GetString(wParam));
            stepLabel_->show();
        }
        return true;
    default:
        return QWidget::event(event);
    }
}
