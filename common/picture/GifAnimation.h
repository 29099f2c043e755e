#pragma once

#include "GifPicture.h"

#include <QImage>
#include <vector>

namespace picture {

// The frames of an animated GIF, at most `maximumFrames`: frame 1 is the first
// image on the logical screen; every later frame is the frame before with the
// next image drawn over it at its offsets, its transparent pixels letting the
// frame below show through. None when the frames together would pass the
// picture budget.
std::vector<QImage> gifFrames(const GifPicture& gif, std::size_t maximumFrames);

} // namespace picture
