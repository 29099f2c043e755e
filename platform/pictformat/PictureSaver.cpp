/*
 * Saves a picture the host has written to file. The options choose the format, the source pages
 * are loaded and encoded in memory, and the bytes are written to the destination through
 * saveFileAtomically. A missing format, no pages, an unreadable page or a failed encoding answers
 * false before anything is written.
 */
#include "PictureSaver.h"

#include "AtomicFile.h"
#include "FileName.h"
#include "GifWriter.h"
#include "PictureFile.h"
#include "PictureFormat.h"
#include "SaveOptions.h"

#include <cstring>
#include <QBuffer>
#include <QImage>
#include <QImageWriter>

namespace {

QList<QImage> loadFrames(const QString& source, int count) {
    QList<QImage> frames;
    for (int n = 1; n <= count; ++n) {
        // Several pages are read by their page names, numbered from 1, and a single page by the
        // source name itself. One unreadable page empties the whole list.
        const QString name = count > 1 ? platform::pageFileName(source, n) : source;
        const auto frame = picture::loadPictureFile(name, picture::windowPictureLimit);
        if (!frame)
            return {};
        frames.append(*frame);
    }
    return frames;
}

QImage withTransparency(const QImage& image, QRgb colour) {
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            if ((line[x] & 0xFFFFFF) == (colour & 0xFFFFFF))
                line[x] = 0;
    }
    return result;
}

QByteArray encode(const TPictureFormat& format, const QList<QImage>& frames,
                  const TSaveOptions& options) {
    // GIF takes every frame and handles transparency itself; the other formats write only the
    // first frame, with transparency only for PNG and quality only for JPEG.
    if (std::strcmp(format.writerName, "gif") == 0)
        return encodeGif(frames, options.transparent ? std::optional(options.transparentColour)
                                                     : std::nullopt);
    QImage picture = frames.first();
    if (options.transparent && std::strcmp(format.writerName, "png") == 0)
        picture = withTransparency(picture, options.transparentColour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format.writerName);
    if (std::strcmp(format.writerName, "jpeg") == 0)
        writer.setQuality(options.jpegQuality);
    // A failed write answers an empty array, which savePicture treats as failure.
    return writer.write(picture) ? bytes : QByteArray();
}

} // namespace

bool savePicture(std::string_view source, int count, std::string_view destination,
                 std::string_view options) {
    const TSaveOptions parsed = TSaveOptions::parse(options);
    const QString target = platform::fromFileName(destination);
    const TPictureFormat* format = formatForSave(parsed.formatIndex, target);
    if (!format || count < 1)
        return false;
    // Formats without frames need only the first.
    const bool allFrames = std::strcmp(format->writerName, "gif") == 0;
    QString sourceName = platform::fromFileName(source);
    // For a single-frame format with several pages, only page 1 is loaded, by its page name.
    if (!allFrames && count > 1)
        sourceName = platform::pageFileName(sourceName, 1);
    const QList<QImage> frames = loadFrames(sourceName, allFrames ? count : 1);
    if (frames.isEmpty())
        return false;
    const QByteArray bytes = encode(*format, frames, parsed);
    return !bytes.isEmpty() && platform::saveFileAtomically(target, bytes);
}
