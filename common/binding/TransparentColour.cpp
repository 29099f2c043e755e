#include "TransparentColour.h"

void MakeColourTransparent(QImage& picture, QRgb key) {
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb opaqueKey = key | 0xFF000000u;
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (line[x] == opaqueKey)
                line[x] = qRgba(qRed(key), qGreen(key), qBlue(key), 0);
        }
    }
}
