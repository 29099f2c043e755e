/*
 * Holds the fixed list of picture formats and picks one of them for a save.
 */
#include "PictureFormat.h"

#include <array>
#include <QFileInfo>

namespace {

// The program takes the pattern of the first entry as its default extension.
constexpr std::array<TPictureFormat, 4> formats = {{
    {"Windows Bitmap (*.bmp)|*.bmp", "bmp"},
    {"PNG (*.png)|*.png", "png"},
    {"JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg", "jpeg"},
    {"GIF (*.gif)|*.gif", "gif"},
}};

} // namespace

std::span<const TPictureFormat> pictureFormats() {
    return formats;
}

const TPictureFormat* formatForSave(int index, const QString& destination) {
    if (index >= 1 && index <= int(formats.size()))
        return &formats[std::size_t(index - 1)];
    // Matching compares the lower-cased suffix with the patterns after the '|': for "Photo.JPEG"
    // the pattern "*.jpeg" finds the JPEG entry. A destination without a suffix matches no format.
    const QString pattern = "*." + QFileInfo(destination).suffix().toLower();
    for (const TPictureFormat& format : formats) {
        const QStringList patterns = QString::fromLatin1(format.filter).section('|', 1).split(';');
        if (QFileInfo(destination).suffix().size() > 0 && patterns.contains(pattern))
            return &format;
    }
    return nullptr;
}
