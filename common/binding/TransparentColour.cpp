/*
 * Converts between alpha transparency and a single transparent key colour. Both functions convert
 * the picture to ARGB32 first, so each scan line can be read and written as an array of QRgb.
 */
#include "TransparentColour.h"

#include <unordered_set>

void MakeColourTransparent(QImage& picture, QRgb key) {
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    // After the conversion, opaque pixels have alpha 255, so the key is compared with its alpha
    // forced to opaque; a key-coloured pixel that is already partly transparent does not match.
    const QRgb opaqueKey = key | 0xFF000000u;
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (line[x] == opaqueKey)
                line[x] = qRgba(qRed(key), qGreen(key), qBlue(key), 0);
        }
    }
}

std::optional<QRgb> SeeThroughToKeyColour(QImage& picture) {
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    std::unordered_set<QRgb> used;
    bool seeThrough = false;
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const int alpha = qAlpha(line[x]);
            if (alpha == 0) {
                seeThrough = true;
                continue;
            }
            if (alpha < 255) {
                const auto onWhite = [alpha](int c) {
                    // Lays the colour on white: with alpha 128 a black channel becomes (0 + 255 *
                    // 127) / 255 = 127.
                    return (c * alpha + 255 * (255 - alpha)) / 255;
                };
                line[x] =
                    qRgb(onWhite(qRed(line[x])), onWhite(qGreen(line[x])), onWhite(qBlue(line[x])));
            }
            // Blended colours go into the set, so the key cannot collide with them; fully
            // transparent pixels are not added.
            used.insert(line[x]);
        }
    }
    if (!seeThrough)
        return std::nullopt;
    // Fuchsia is rare in pictures; a picture that has it gives the next free one.
    QRgb key = qRgb(255, 0, 255);
    // Steps the RGB part by one, wrapping FFFFFF to 000000 and keeping alpha opaque: fuchsia
    // FF00FF becomes FF0100 when it is taken.
    while (used.count(key))
        key = 0xFF000000u | ((key + 1) & 0xFFFFFFu);
    // A second pass is needed because the key can only be chosen once every colour has been seen.
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(line[x]) == 0)
                line[x] = key;
    }
    return key;
}
