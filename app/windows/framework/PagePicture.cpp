#include "PagePicture.h"

#include "binding/PrmSoftwareBase.h"
#include "Canvas.h"
#include "FenetreMDI.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int titleOption = 1;
constexpr int copyrightOption = 2;

} // namespace

QSize MeasurePagePicture(TFenetreMDI& window) {
    window.ZonePaintPaint();
    const TPrmSoftwareBase& settings = window.Settings();
    const bool title = settings.GetOption(titleOption);
    const bool copyright = settings.GetOption(copyrightOption);
    int height = window.ContentHeight();
    if (title)
        height += window.TitleHeight + window.LineHeight();
    if (copyright)
        height += window.CopyrightHeight + window.LineHeight();
    int width = window.ContentWidth();
    const int margins = 2 * window.Margin();
    if (title)
        width = std::max(width, margins + window.TitleWidth);
    if (copyright)
        width = std::max(width, margins + window.CopyrightWidth);
    return {std::max(1, width), std::max(1, height)};
}

QImage DrawPagePicture(TFenetreMDI& window) {
    QImage bitmap(MeasurePagePicture(window), QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    QPainter painter(&bitmap);
    platform::TCanvas canvas(painter);
    window.PrintCanvas(canvas);
    return bitmap;
}
