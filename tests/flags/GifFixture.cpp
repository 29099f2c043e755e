/*
 * Builds GIF bytes in memory with giflib's encoder, whose write callback appends each chunk to the
 * QByteArray passed as user data, and writes such a GIF at the start of a file stretched to a
 * chosen size. buildGif sets the screen with a global palette, then writes each image as a
 * graphic-control extension, a descriptor and rows of one index.
 */
#include "GifFixture.h"

#include <gif_lib.h>
#include <QFile>

namespace {

int append(GifFileType* gif, const GifByteType* data, int count) {
    // UserData is the QByteArray given to EGifOpen; returning count reports every byte as taken.
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), count);
    return count;
}

} // namespace

QByteArray buildGif(int width, int height, const std::vector<QRgb>& palette, int background,
                    const std::vector<GifFixtureImage>& images) {
    QByteArray bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, append, &error);
    std::vector<GifColorType> colours;
    for (QRgb colour : palette)
        colours.push_back({static_cast<GifByteType>(qRed(colour)),
                           static_cast<GifByteType>(qGreen(colour)),
                           static_cast<GifByteType>(qBlue(colour))});
    ColorMapObject* map = GifMakeMapObject(static_cast<int>(colours.size()), colours.data());
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, width, height, 8, background, map);
    for (const GifFixtureImage& image : images) {
        GraphicsControlBlock control{};
        control.TransparentColor = image.transparent;
        GifByteType extension[4];
        // The graphic-control block is encoded into the 4-byte buffer; length is what it filled.
        const size_t length = EGifGCBToExtension(&control, extension);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension);
        EGifPutImageDesc(gif, image.left, image.top, image.width, image.height, false, nullptr);
        // One row of width copies of the image's index, written height times.
        std::vector<GifPixelType> line(image.width, static_cast<GifPixelType>(image.index));
        for (int y = 0; y < image.height; ++y)
            EGifPutLine(gif, line.data(), image.width);
    }
    // Closing writes the trailer through append, so bytes is complete only after this call.
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return bytes;
}

QString writePaddedGif(const QString& path, qint64 size) {
    QFile file(path);
    // Writes a 2 x 2 GIF of palette index 0 over a two-colour palette, then resize extends it to
    // size; if any step fails, an empty QString is returned.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(buildGif(2, 2, {qRgb(9, 8, 7), qRgb(0, 0, 0)}, 1, {{0, 0, 2, 2, 0}})) < 0 ||
        !file.resize(size))
        return {};
    return path;
}
