#pragma once

#include <QImage>
#include <QRgb>

// Makes every pixel of the key colour fully transparent, as a bitmap whose
// transparent colour is that key is drawn.
void MakeColourTransparent(QImage& picture, QRgb key);
