#pragma once

#include <QPixmap>

// Bitmap `number` of the resource library "brezolres", loaded for the moment;
// a null pixmap when the library or the bitmap is missing.
QPixmap loadResourceBitmap(int number);
