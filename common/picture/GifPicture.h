#pragma once

#include "PictureLimits.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <vector>

namespace picture {

// A GIF read whole: the logical screen, its background colour and every image
// with its offsets and transparency.
class GifPicture {
public:
    struct Image {
        QImage pixels; // ARGB32; pixels of the transparent index have alpha 0
        int left = 0;
        int top = 0;
        bool transparent = false; // marked so by its graphic-control extension
    };

    // False, with the reason in errorString(), for anything giflib cannot
    // read, for a picture past `limit` (see gifWithinLimit), for a path that
    // is not a regular file and for a file past pictureFileLimit, counted as
    // it is read.
    bool load(const QString& path, const PictureLimit& limit);
    bool loadFromData(const QByteArray& bytes, const PictureLimit& limit);

    QSize screenSize() const { return screenSize_; }
    // The global colour table's entry at the background index; black without one.
    QRgb backgroundColour() const { return background_; }
    const std::vector<Image>& images() const { return images_; }
    // At least one image is marked transparent.
    bool hasTransparentImage() const;
    // The size of every frame: the logical screen, or the first image's when
    // the screen is empty.
    QSize frameSize() const;
    // The first image on the logical screen, its transparent pixels in the
    // background colour: the GIF as one bitmap.
    QImage firstFrame() const;
    const QString& errorString() const { return error_; }

private:
    QSize screenSize_;
    QRgb background_ = qRgb(0, 0, 0);
    std::vector<Image> images_;
    QString error_;
};

} // namespace picture
