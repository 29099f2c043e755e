/*
 * Prepares pictures for display. FitGraphicIntoBitmap draws a graphic into a new bitmap of a given
 * box, and TransparentOnCorner makes a picture's background transparent, taking that background
 * colour from its top-left pixel.
 */
#include "PictureFit.h"

#include <QPainter>

#include <cmath>

void FitGraphicIntoBitmap(const QImage& graphic, QImage& bitmap, bool centre, const QColor& colour,
                          int width, int height, double scale) {
    // The bitmap is rebuilt and filled before any check, so a null graphic still gives a box of
    // plain colour.
    bitmap = QImage(width, height, QImage::Format_ARGB32);
    bitmap.fill(colour);
    if (graphic.isNull() || width <= 0 || height <= 0)
        return;
    const int graphicWidth = graphic.width();
    const int graphicHeight = graphic.height();
    // The scaled size is truncated, not rounded: a 33-pixel side at scale 1.5 gives 49 pixels.
    const int ownWidth = static_cast<int>(graphicWidth * scale);
    const int ownHeight = static_cast<int>(graphicHeight * scale);
    QPainter painter(&bitmap);
    if (ownWidth <= width && ownHeight <= height) {
        const int x = centre ? (width - ownWidth) / 2 : 0;
        const int y = centre ? (height - ownHeight) / 2 : 0;
        painter.drawImage(QRect(x, y, ownWidth, ownHeight), graphic);
        return;
    }
    // Halves round to even, as the scaled size always has.
    QRect target;
    // The longer side fills the box. A 200 x 100 graphic in a 150 x 150 box becomes 150 x 75, and
    // when centred it is placed at y 37.
    if (graphicWidth > graphicHeight) {
        const int h = static_cast<int>(
            std::nearbyint(static_cast<double>(graphicHeight) / graphicWidth * width));
        target = QRect(0, centre ? (height - h) / 2 : 0, width, h);
    } else {
        const int w = static_cast<int>(
            std::nearbyint(static_cast<double>(graphicWidth) / graphicHeight * height));
        target = QRect(centre ? (width - w) / 2 : 0, 0, w, height);
    }
    painter.drawImage(target, graphic);
}

QImage TransparentOnCorner(const QImage& picture) {
    if (picture.isNull())
        return picture;
    // After conversion, every pixel and the replacement carry alpha. The corner colour is matched
    // exactly, alpha included.
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb corner = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == corner)
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
    return image;
}
