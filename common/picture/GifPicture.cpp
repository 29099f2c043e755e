/*
 * Reads a GIF through giflib. The bytes first pass gifWithinLimit's block walk, then DGifSlurp
 * pulls them from memory through readBytes. Each image's indices become ARGB colours through its
 * local colour table, or the global one when it has none. Any failure leaves images_ empty and
 * error_ holding the reason. frameSize and firstFrame are derived from what was loaded.
 */
#include "GifPicture.h"

#include "GifBounds.h"
#include "PictureFileLimit.h"
#include "RegularFile.h"

#include <cstring>
#include <gif_lib.h>
#include <QPainter>

namespace picture {
namespace {

// The cursor giflib reads through, passed as UserData to DGifOpen; it lives only for the
// loadFromData call.
struct Reader {
    const QByteArray* bytes;
    qsizetype position = 0;
};

// Copies at most what is left, so a cut stream yields a short count instead of reading past the
// end of the buffer.
int readBytes(GifFileType* gif, GifByteType* target, int wanted) {
    auto* reader = static_cast<Reader*>(gif->UserData);
    const qsizetype left = reader->bytes->size() - reader->position;
    const int count = static_cast<int>(std::min<qsizetype>(wanted, left));
    std::memcpy(target, reader->bytes->constData() + reader->position, count);
    reader->position += count;
    return count;
}

// An index past a short colour table, or a missing table, gives black rather than a read outside
// the table.
QRgb colourOf(const ColorMapObject* map, int index) {
    if (!map || index < 0 || index >= map->ColorCount)
        return qRgb(0, 0, 0);
    const GifColorType& colour = map->Colors[index];
    return qRgb(colour.Red, colour.Green, colour.Blue);
}

} // namespace

bool GifPicture::load(const QString& path, const PictureLimit& limit) {
    platform::ReadFailure failure;
    const std::optional<QByteArray> bytes =
        platform::readRegularFile(path, pictureFileLimit, &failure);
    if (!bytes) {
        error_ = failure.refusal == platform::ReadRefusal::TooLarge
                     ? QStringLiteral("GIF file larger than %1 MB").arg(pictureFileLimitMegabytes)
                     : failure.message;
        return false;
    }
    return loadFromData(*bytes, limit);
}

bool GifPicture::loadFromData(const QByteArray& bytes, const PictureLimit& limit) {
    // Cleared first, so a failed load leaves no images from an earlier one.
    images_.clear();
    // giflib allocates every image as its descriptor states: check them first.
    if (!gifWithinLimit(bytes, limit)) {
        error_ = QStringLiteral("GIF damaged or too large");
        return false;
    }
    Reader reader{&bytes};
    int error = 0;
    GifFileType* gif = DGifOpen(&reader, readBytes, &error);
    if (!gif) {
        error_ = QString::fromLatin1(GifErrorString(error));
        return false;
    }
    const bool read = DGifSlurp(gif) == GIF_OK;
    bool usable = read && gif->ImageCount > 0;
    if (usable) {
        screenSize_ = QSize(gif->SWidth, gif->SHeight);
        background_ = colourOf(gif->SColorMap, gif->SBackGroundColor);
        for (int i = 0; i < gif->ImageCount && usable; ++i) {
            const SavedImage& saved = gif->SavedImages[i];
            const GifImageDesc& desc = saved.ImageDesc;
            if (!saved.RasterBits) {
                usable = false;
                break;
            }
            GraphicsControlBlock control{};
            // Set before the call, so an image with no graphic-control extension counts as fully
            // opaque.
            control.TransparentColor = NO_TRANSPARENT_COLOR;
            DGifSavedExtensionToGCB(gif, i, &control);
            const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
            Image image;
            image.left = desc.Left;
            image.top = desc.Top;
            image.transparent = control.TransparentColor != NO_TRANSPARENT_COLOR;
            image.pixels = QImage(desc.Width, desc.Height, QImage::Format_ARGB32);
            if (image.pixels.isNull()) {
                usable = false;
                break;
            }
            for (int y = 0; y < desc.Height; ++y) {
                auto* line = reinterpret_cast<QRgb*>(image.pixels.scanLine(y));
                for (int x = 0; x < desc.Width; ++x) {
                    // RasterBits holds one byte per pixel, row by row; the row offset is widened
                    // before the multiply.
                    const int index = saved.RasterBits[qsizetype(y) * desc.Width + x];
                    line[x] = index == control.TransparentColor ? qRgba(0, 0, 0, 0)
                                                                : colourOf(map, index);
                }
            }
            images_.push_back(std::move(image));
        }
    }
    // `read` tells a giflib failure, reported through gif->Error, from a stream that was read but
    // held no usable image.
    if (!usable) {
        error_ = read ? QStringLiteral("GIF without usable images")
                      : QString::fromLatin1(GifErrorString(gif->Error));
        images_.clear();
    }
    DGifCloseFile(gif, &error);
    return usable;
}

bool GifPicture::hasTransparentImage() const {
    return std::any_of(images_.begin(), images_.end(),
                       [](const Image& image) { return image.transparent; });
}

QSize GifPicture::frameSize() const {
    // For example, a 0 × 0 logical screen with a first image of 32 × 20 gives frames of 32 × 20.
    if (!screenSize_.isEmpty() || images_.empty())
        return screenSize_;
    return images_.front().pixels.size();
}

QImage GifPicture::firstFrame() const {
    if (images_.empty())
        return {};
    // RGB32 keeps the frame opaque; the first image is blended over the background fill, so its
    // transparent pixels show the background colour.
    QImage frame(frameSize(), QImage::Format_RGB32);
    frame.fill(background_);
    QPainter painter(&frame);
    const Image& first = images_.front();
    painter.drawImage(first.left, first.top, first.pixels);
    return frame;
}

} // namespace picture
