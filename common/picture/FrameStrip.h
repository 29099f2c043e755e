#pragma once

#include <QImage>
#include <vector>

namespace picture {

// The frames side by side, left to right, in one strip with frame 1's pixel
// format and height; every frame takes frame 1's width. A palette strip keeps
// frame 1's colour table, the other frames matched to it.
QImage joinFrames(const std::vector<QImage>& frames);

// Frame n (1-based) of a strip of `count` frames, each the strip's width
// divided by the count (truncated); a null picture out of range.
QImage cutFrame(const QImage& strip, int count, int n);

} // namespace picture
