#pragma once

#include <QString>

#include <cstdint>
#include <string>

class QImage;
class TGestPict;

// Has the started picture library write the destination from bitmap frames
// (as TGestPict::Save), whatever characters its name holds: the library takes
// 8-bit names, so it writes into this process's own temporary folder, and the
// picture then replaces the destination atomically. False when the library
// wrote nothing or the picture could not be put in place; the temporary
// picture is removed either way.
bool SavePictureFile(const TGestPict& pictures, const QString& source, std::uint16_t frameCount,
                     const QString& destination, const std::string& options);

// The same for one picture: written as a bitmap in that temporary folder
// first, which is removed either way.
bool SavePictureFile(const TGestPict& pictures, const QImage& picture, const QString& destination,
                     const std::string& options);
