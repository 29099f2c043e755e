#pragma once

#include <QByteArray>
#include <QRgb>
#include <QString>
#include <vector>

// Small GIFs built byte by byte through giflib, independent of the code under
// test. Every image is a block of one palette index.
struct GifFixtureImage {
    int left, top, width, height;
    int index;            // palette index of every pixel
    int transparent = -1; // transparent index of its graphic-control extension
};

QByteArray buildGif(int width, int height, const std::vector<QRgb>& palette, int background,
                    const std::vector<GifFixtureImage>& images);

// A good 2 x 2 GIF at the start of a file of `size` bytes: the rest is a hole
// of the file, never written, that a GIF reader never reaches (it stops at the
// GIF's trailer). Only the file's size can refuse it. The file's path.
QString writePaddedGif(const QString& path, qint64 size);
