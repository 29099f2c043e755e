#pragma once

#include <QByteArray>
#include <QRgb>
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
