#pragma once

#include <QImage>
#include <QPixmap>
#include <vector>

// Bitmap `number` of the resource library "brezolres", loaded for the moment;
// a null pixmap when the library or the bitmap is missing.
QPixmap loadResourceBitmap(int number);
// The same bitmap drawn transparent where it has the colour of its top-left
// pixel, as a picture drawn on its key colour is shown.
QPixmap loadTransparentResourceBitmap(int number);
// The `count` pictures, each `size` pixels square, of the strip bitmap
// `resource` of the module `library`, transparent where the strip has the
// colour of its top-left pixel; null images when it cannot be read.
std::vector<QImage> loadTransparentStrip(const QString& library, const char* resource, int count,
                                         int size);
