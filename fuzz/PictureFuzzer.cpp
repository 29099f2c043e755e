// One picture decoded on its own by every reader: as a BMP stream (blazons,
// flag strips), as a GIF with its animation frames (flags, imported GIFs), and
// as a picture file that the picture-format library converts to GIF. Whatever
// a reader accepts must lie within the limit it was given.
#include "FuzzInput.h"

#include <BmpStream.h>
#include <GifAnimation.h>
#include <GifPicture.h>
#include <PictureFile.h>
#include <PictureSaver.h>

#include <cstdlib>
#include <QFile>

namespace {

void expectWithin(const QImage& image, const picture::PictureLimit& limit) {
    if (!limit.admits(image.size()))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (const auto bmp = picture::decodeBmp(bytes, picture::blazonLimit))
        expectWithin(*bmp, picture::blazonLimit);

    picture::GifPicture gif;
    if (gif.loadFromData(bytes, picture::flagFrameLimit)) {
        for (const auto& image : gif.images())
            expectWithin(image.pixels, picture::flagFrameLimit);
        for (const QImage& frame : picture::gifFrames(gif, 255))
            expectWithin(frame, picture::flagFrameLimit);
    }

    const QString path = fuzz::writeInput(data, size, QStringLiteral("picture"));
    if (const auto file = picture::loadPictureFile(path, picture::windowPictureLimit))
        expectWithin(*file, picture::windowPictureLimit);
    const QString saved = fuzz::folder() + QStringLiteral("/saved.gif");
    savePicture(path.toStdString(), 1, saved.toStdString(), "");
    QFile::remove(saved);
    return 0;
}
