/*
 * Derives an animation frame's name by putting the frame number in place of the final "1" of a
 * picture's base name.
 */
#include "FrameFileName.h"

namespace {

// Names shorter than 5 characters, and bases shorter than 2 such as "1.bmp", give no frame name.
constexpr int shortestPicture = 5;
constexpr int shortestBase = 2;

} // namespace

QString frameFileName(const QString& picture, int n) {
    if (picture.size() < shortestPicture)
        return {};
    const qsizetype dot = picture.lastIndexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? picture : picture.left(dot);
    const QString extension = dot < 0 ? QString() : picture.mid(dot);
    if (base.size() < shortestBase || !base.endsWith(QLatin1Char('1')))
        return {};
    // For example, "flag1.bmp" with n = 12 gives "flag12.bmp".
    return base.chopped(1) + QString::number(n) + extension;
}
