#include "FenetreMDI.h"

#include <QImage>
#include <QPainter>
#include <QString>

#include <cmath>

namespace {

constexpr double screenMargin = 10.0;

} // namespace

TFenetreMDI::TFenetreMDI(QWidget* parent) : QWidget(parent) {}

// A window without that export writes nothing; its command stays disabled.
void TFenetreMDI::SaveAsText(const QString&) {}
void TFenetreMDI::SaveAsHTML(const QString&) {}
void TFenetreMDI::SaveAsXML(const QString&, int) {}

int TFenetreMDI::Margin() const {
    // Halves round to even, as the canvas does everywhere.
    return static_cast<int>(std::nearbyint(screenMargin * printScale_));
}

void TFenetreMDI::ZonePaintPaint() {
    QImage canvas(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
    QPainter painter(&canvas);
    paintingOnScreen = true;
    PrintCanvas(painter);
    paintingOnScreen = false;
}
