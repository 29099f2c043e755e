/*
 * A fixed 352 by 18 dialog holding one progress bar with no text and no margins, centred on the
 * primary screen. setMaximum restarts the bar at zero, stepIt moves it one step and position reads
 * it back.
 */
#include "FormProgress.h"

#include <QGuiApplication>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr int ClientWidth = 352;
constexpr int ClientHeight = 18;

} // namespace

// The Customize and Title hints give a caption bar without the default window buttons.
TFormProgress::TFormProgress(QWidget* applicationWindow)
    : QDialog(applicationWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      bar_(new QProgressBar(this)) {
    setWindowTitle(QString());
    bar_->setTextVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar_);
    setFixedSize(ClientWidth, ClientHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TFormProgress::setMaximum(int maximum) {
    bar_->setRange(0, maximum);
    bar_->setValue(0);
}

void TFormProgress::stepIt() {
    bar_->setValue(bar_->value() + 1);
}

int TFormProgress::position() const {
    return bar_->value();
}
