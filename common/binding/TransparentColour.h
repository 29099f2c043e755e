#pragma once

#include <QImage>
#include <QRgb>

#include <optional>

// Makes every pixel of the key colour fully transparent, as a bitmap whose
// transparent colour is that key is drawn.
void MakeColourTransparent(QImage& picture, QRgb key);

// Readies a picture for a format with one transparent colour: every pixel
// that lets the background through takes a colour the picture does not use
// otherwise, which is answered; a partly transparent pixel is laid on white
// first, as on a page. Nothing when every pixel covers the background.
std::optional<QRgb> SeeThroughToKeyColour(QImage& picture);
