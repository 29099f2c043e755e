/*
 * Keeps one frame and repaints on each change, filling first so that a smaller frame leaves no old
 * pixels.
 */
#include "FlagPaintBox.h"

#include <QPainter>

void TFlagPaintBox::setFrame(const QImage& frame) {
    frame_ = frame;
    update();
}

void TFlagPaintBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    if (!frame_.isNull())
        painter.drawImage(0, 0, frame_);
}
