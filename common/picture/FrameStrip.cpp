/*
 * Joins frames side by side into one strip and cuts a single frame back out of such a strip.
 * Palette frames are copied byte by byte against frame 1's colour table. Other frames are painted
 * with Source composition, so each pixel, alpha included, replaces the black fill rather than
 * blending with it. cutFrame needs only the frame count, because every frame takes the same width.
 */
#include "FrameStrip.h"

#include "GifWriter.h"

#include <cstring>
#include <QPainter>

namespace picture {
namespace {

// Each frame is matched to frame 1's table by threshold dithering. Each row copies min(width,
// frame width) bytes, so a wider frame is cropped. For example, three frames 32 wide give a
// 96-wide strip, and frame 2's rows start at byte 64.
QImage joinPaletteFrames(const std::vector<QImage>& frames) {
    const QImage first = frames.front().convertToFormat(QImage::Format_Indexed8);
    const int width = first.width();
    QImage strip(width * static_cast<int>(frames.size()), first.height(), QImage::Format_Indexed8);
    if (strip.isNull())
        return {};
    strip.setColorTable(first.colorTable());
    // Index 0 fills whatever a smaller frame leaves uncovered.
    strip.fill(0);
    for (std::size_t k = 0; k < frames.size(); ++k) {
        const QImage frame = frames[k].convertToFormat(QImage::Format_Indexed8, first.colorTable(),
                                                       Qt::ThresholdDither | Qt::AvoidDither);
        const int columns = std::min(width, frame.width());
        for (int y = 0; y < std::min(strip.height(), frame.height()); ++y)
            std::memcpy(strip.scanLine(y) + k * width, frame.constScanLine(y), columns);
    }
    return strip;
}

} // namespace

QImage joinFrames(const std::vector<QImage>& frames) {
    if (frames.empty() || frames.front().isNull())
        return {};
    if (isPalettePicture(frames.front()))
        return joinPaletteFrames(frames);
    const QImage& first = frames.front();
    QImage strip(first.width() * static_cast<int>(frames.size()), first.height(), first.format());
    if (strip.isNull())
        return {};
    strip.fill(Qt::black);
    QPainter painter(&strip);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (std::size_t k = 0; k < frames.size(); ++k)
        painter.drawImage(static_cast<int>(k) * first.width(), 0, frames[k], 0, 0, first.width(),
                          first.height());
    return strip;
}

QImage cutFrame(const QImage& strip, int count, int n) {
    if (count < 1 || n < 1 || n > count)
        return {};
    // The width is truncated. For example, a strip 100 wide with count 3 gives frames 33 wide,
    // frame 3 starts at x 66, and column 99 belongs to no frame.
    const int width = strip.width() / count;
    return strip.copy((n - 1) * width, 0, width, strip.height());
}

} // namespace picture
