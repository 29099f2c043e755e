/*
 * Builds the flag dialog's preview frames in two parallel lists, one opaque and one with a key
 * colour made transparent, so index n of each list is the same frame. Frames come either from a
 * catalogued flag, which TFlagProc cuts and writes as a temporary BMP that is read back here, or
 * from a picture file picked by its name.
 */
#include "FlagPreview.h"

#include "BmpStream.h"
#include "FlagFile.h"
#include "FlagProc.h"
#include "GifAnimation.h"
#include "GifPicture.h"

#include <QFile>

namespace {

QImage withTransparentColour(const QImage& frame, QRgb colour) {
    QImage image = frame.convertToFormat(QImage::Format_ARGB32);
    // Alpha is ignored on both sides of the comparison, so only red, green and blue must match;
    // matching pixels become fully transparent black.
    const QRgb key = colour | 0xFF000000;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] | 0xFF000000) == key)
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return image;
}

} // namespace

void TFlagPreview::clear() {
    opaque_.clear();
    transparent_.clear();
}

void TFlagPreview::add(const QImage& frame, QRgb transparentColour) {
    opaque_.push_back(frame);
    transparent_.push_back(withTransparentColour(frame, transparentColour));
}

void TFlagPreview::loadFlagFile(TFlagProc& flags, const QString& country, const QString& fileName) {
    // This makes the country current. LoadFlag then reads fileName over whatever flag that
    // selection read, and the empty country below asks for the loaded flag's frame count without
    // selecting again.
    flags.GetNumberAnimation(country);
    flags.LoadFlag(fileName);
    flagTransparent_ = flags.IsTransparent();
    const int frames = flags.GetNumberAnimation(QString());
    for (int n = 1; n <= frames; ++n) {
        const TFlagProc::Frame written = flags.WriteFrame(n);
        if (!written.ok)
            continue;
        const auto frame = picture::loadBmpFile(written.fileName, picture::flagFrameLimit);
        // Every frame is written under one temporary name, so each is read and removed before the
        // next one is written.
        QFile::remove(written.fileName);
        if (frame)
            add(*frame, frame->pixel(0, 0));
    }
}

void TFlagPreview::loadPicture(const QString& fileName) {
    // The type is picked by the name containing .bmp or .gif anywhere, with .bmp checked first.
    // Other names add nothing and leave flagTransparent as it was.
    if (fileName.contains(QLatin1String(".bmp"), Qt::CaseInsensitive)) {
        flagTransparent_ = false;
        if (const auto frame = picture::loadBmpFile(fileName, picture::flagFrameLimit))
            add(*frame, frame->pixel(0, 0));
    } else if (fileName.contains(QLatin1String(".gif"), Qt::CaseInsensitive)) {
        picture::GifPicture gif;
        if (!gif.load(fileName, picture::flagFrameLimit))
            return;
        // A GIF with a transparent image keys every frame on its background colour; otherwise each
        // frame is keyed on its own top-left pixel.
        const bool background = gif.hasTransparentImage();
        for (const QImage& frame : picture::gifFrames(gif, FlagFile::maximumFrames))
            add(frame, background ? gif.backgroundColour() : frame.pixel(0, 0));
    }
}

const QImage& TFlagPreview::frame(int n, bool transparent) const {
    // n is 1-based, and at throws when n is out of range.
    return transparent ? transparent_.at(n - 1) : opaque_.at(n - 1);
}
