#pragma once

#include <QPixmap>

// Bitmap `number` of the resource library "brezolres", loaded for the moment;
// a null pixmap when the library or the bitmap is missing.
QPixmap loadResourceBitmap(int number);
// The same bitmap drawn transparent where it has the colour of its top-left
// pixel, as a picture drawn on its key colour is shown.
QPixmap loadTransparentResourceBitmap(int number);
