#pragma once

#include <QColor>
#include <QImage>

// Draws the graphic into bitmap, which becomes width by height and is filled
// with colour first: at its own size when it fits (centred when asked),
// otherwise stretched to the box's width (a wide graphic) or height (any
// other), keeping its aspect ratio. Its own size is scale bitmap pixels for
// each of its pixels: a box sized for a printer takes the print scale, so
// that the graphic keeps the size it has on screen.
void FitGraphicIntoBitmap(const QImage& graphic, QImage& bitmap, bool centre, const QColor& colour,
                          int width, int height, double scale = 1.0);

// The picture with every pixel of its top-left pixel's colour made transparent.
QImage TransparentOnCorner(const QImage& picture);
