#pragma once

#include <QColor>
#include <QImage>

// Draws the graphic into bitmap, which becomes width by height and is filled
// with colour first: unscaled when it fits (centred when asked), otherwise
// stretched to the box's width (a wide graphic) or height (any other),
// keeping its aspect ratio.
void FitGraphicIntoBitmap(const QImage& graphic, QImage& bitmap, bool centre, const QColor& colour,
                          int width, int height);

// The picture with every pixel of its top-left pixel's colour made transparent.
QImage TransparentOnCorner(const QImage& picture);
