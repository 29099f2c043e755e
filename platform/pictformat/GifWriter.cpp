/*
 * Writes GIF data into memory through giflib, with appendBytes as the output callback that appends
 * to the QByteArray held in UserData. encodeGif writes the screen description from the first
 * frame's size, then a loop extension when there are several frames, then each frame through
 * putFrame. putFrame writes a graphics control extension, an image description with the frame's
 * own colour map, and the frame's rows. GifCloser closes the handle on any early return, and the
 * handle is closed explicitly at the end, where giflib writes the trailer.
 */
#include "GifWriter.h"

#include <gif_lib.h>
#include <memory>
#include <vector>

namespace {

// Hundredths of a second between the frames of an animation.
constexpr int frameDelay = 20;
constexpr int colourTableSize = 256;

int appendBytes(GifFileType* gif, const GifByteType* bytes, int length) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), length);
    // Answering the full length tells giflib that every byte was taken.
    return length;
}

struct GifCloser {
    void operator()(GifFileType* gif) const { EGifCloseFile(gif, nullptr); }
};

bool putLoopExtension(GifFileType* gif) {
    static const GifByteType application[] = "NETSCAPE2.0";
    static const GifByteType loopForever[] = {1, 0, 0};
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(gif, 11, application) == GIF_OK &&
           EGifPutExtensionBlock(gif, 3, loopForever) == GIF_OK &&
           EGifPutExtensionTrailer(gif) == GIF_OK;
}

bool putFrame(GifFileType* gif, const QImage& frame, std::optional<QRgb> transparent,
              bool animated) {
    // Conversion to 8-bit indexed gives the frame a palette of at most 256 colours.
    const QImage indexed = frame.convertToFormat(QImage::Format_Indexed8);
    const QList<QRgb> table = indexed.colorTable();
    GraphicsControlBlock control{DISPOSE_DO_NOT, false, animated ? frameDelay : 0,
                                 NO_TRANSPARENT_COLOR};
    // The transparent colour is looked up as an opaque entry; indexOf answers -1 when the palette
    // lacks it.
    if (transparent)
        control.TransparentColor = int(table.indexOf(*transparent | 0xFF000000));
    GifByteType extension[4];
    const std::size_t length = EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension) != GIF_OK)
        return false;

    // The map always has 256 entries, and those beyond the palette are black, so every index the
    // pixels use is covered.
    std::vector<GifColorType> colours(colourTableSize, GifColorType{0, 0, 0});
    for (qsizetype i = 0; i < table.size() && i < colourTableSize; ++i)
        colours[std::size_t(i)] = {GifByteType(qRed(table[i])), GifByteType(qGreen(table[i])),
                                   GifByteType(qBlue(table[i]))};
    const std::unique_ptr<ColorMapObject, decltype(&GifFreeMapObject)> map(
        GifMakeMapObject(colourTableSize, colours.data()), GifFreeMapObject);
    if (!map ||
        EGifPutImageDesc(gif, 0, 0, indexed.width(), indexed.height(), false, map.get()) != GIF_OK)
        return false;
    // Each row is copied into a writable buffer of exactly the image's width, which leaves out any
    // scanline padding.
    std::vector<GifPixelType> row(std::size_t(indexed.width()));
    for (int y = 0; y < indexed.height(); ++y) {
        const uchar* line = indexed.constScanLine(y);
        std::copy(line, line + indexed.width(), row.begin());
        if (EGifPutLine(gif, row.data(), indexed.width()) != GIF_OK)
            return false;
    }
    return true;
}

} // namespace

QByteArray encodeGif(const QList<QImage>& frames, std::optional<QRgb> transparent) {
    if (frames.isEmpty())
        return {};
    QByteArray bytes;
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(EGifOpen(&bytes, appendBytes, &error));
    if (!gif)
        return {};
    // true selects GIF89, which the control and application extensions need.
    EGifSetGifVersion(gif.get(), true);
    const bool animated = frames.size() > 1;
    if (EGifPutScreenDesc(gif.get(), frames.first().width(), frames.first().height(), 8, 0,
                          nullptr) != GIF_OK ||
        (animated && !putLoopExtension(gif.get())))
        return {};
    for (const QImage& frame : frames)
        if (!putFrame(gif.get(), frame, transparent, animated))
            return {};
    // The handle is released from GifCloser first so that it is closed only once; the bytes are
    // complete only after this close.
    if (EGifCloseFile(gif.release(), &error) != GIF_OK)
        return {};
    return bytes;
}
