/*
 * Writes a palette picture as a single-image GIF held in memory. The colour table is padded to a
 * power of two, the screen and the one image take the picture's size, and each row is handed over
 * as one index byte per pixel. Output reaches the QByteArray through writeBytes.
 */
#include "GifWriter.h"

#include <gif_lib.h>
#include <vector>

namespace picture {
namespace {

constexpr int maximumColours = 256;

// Appends everything and reports every byte as written.
int writeBytes(GifFileType* gif, const GifByteType* data, int count) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), count);
    return count;
}

// giflib wants a colour table of a power of two entries.
int tableSize(int colours) {
    // Starts at 2, so a one-colour table still gets two entries; 5 colours give 8, and 256 stay
    // 256.
    int size = 2;
    while (size < colours)
        size *= 2;
    return size;
}

} // namespace

bool isPalettePicture(const QImage& image) {
    return image.format() == QImage::Format_Indexed8 || image.format() == QImage::Format_Mono ||
           image.format() == QImage::Format_MonoLSB;
}

QByteArray encodeGif(const QImage& image) {
    if (!isPalettePicture(image) || image.colorCount() > maximumColours)
        return {};
    // Mono pictures become one byte per pixel with the same table, so rows can be passed to
    // EGifPutLine as they are.
    const QImage pixels = image.convertToFormat(QImage::Format_Indexed8, image.colorTable());
    const QList<QRgb> table = pixels.colorTable();
    const int size = tableSize(static_cast<int>(table.size()));
    // The padding entries past the picture's own colours are black.
    std::vector<GifColorType> colours(size, GifColorType{0, 0, 0});
    for (qsizetype i = 0; i < table.size(); ++i)
        colours[i] = GifColorType{static_cast<GifByteType>(qRed(table[i])),
                                  static_cast<GifByteType>(qGreen(table[i])),
                                  static_cast<GifByteType>(qBlue(table[i]))};

    QByteArray bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, writeBytes, &error);
    if (!gif)
        return {};
    ColorMapObject* map = GifMakeMapObject(size, colours.data());
    bool written =
        map &&
        EGifPutScreenDesc(gif, pixels.width(), pixels.height(), GifBitSize(size), 0, map) ==
            GIF_OK &&
        EGifPutImageDesc(gif, 0, 0, pixels.width(), pixels.height(), false, nullptr) == GIF_OK;
    for (int y = 0; written && y < pixels.height(); ++y) {
        // giflib takes the line as writable bytes but does not change them.
        auto* line = const_cast<GifPixelType*>(pixels.constScanLine(y));
        written = EGifPutLine(gif, line, pixels.width()) == GIF_OK;
    }
    GifFreeMapObject(map);
    // The file is closed even when a step failed, and in that case the bytes gathered so far are
    // dropped.
    if (EGifCloseFile(gif, &error) != GIF_OK || !written)
        return {};
    return bytes;
}

} // namespace picture
