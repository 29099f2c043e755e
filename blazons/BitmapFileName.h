#pragma once

#include <optional>
#include <QString>

// The BMP file to take a blazon from: a name holding ".bmp" anywhere (any
// letter case) as it is; a GIF picture converted into a new BMP file of the
// private temporary folder; nothing for other files and unreadable GIFs.
std::optional<QString> bitmapFileName(const QString& pictureFile);
