/*
 * Builds animation frames: each later frame copies the one before and paints the next image over
 * it. The pixel total is checked against the budget before anything is drawn.
 */
#include "GifAnimation.h"

#include <algorithm>
#include <QPainter>

namespace picture {

std::vector<QImage> gifFrames(const GifPicture& gif, std::size_t maximumFrames) {
    std::vector<QImage> frames;
    const auto& images = gif.images();
    if (images.empty())
        return frames;
    const QSize size = gif.frameSize();
    const qint64 count = static_cast<qint64>(std::min(images.size(), maximumFrames));
    // For example, 17 frames of 1024 × 1024 pass pictureBudget (16 Mi pixels) and give no frames,
    // while 16 still fit.
    if (count * size.width() * size.height() > pictureBudget)
        return frames;
    for (std::size_t i = 0; i < images.size() && frames.size() < maximumFrames; ++i) {
        if (frames.empty()) {
            frames.push_back(gif.firstFrame());
            continue;
        }
        QImage frame = frames.back().copy();
        QPainter painter(&frame);
        painter.drawImage(images[i].left, images[i].top, images[i].pixels);
        painter.end();
        frames.push_back(std::move(frame));
    }
    return frames;
}

} // namespace picture
