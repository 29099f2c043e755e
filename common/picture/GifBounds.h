#pragma once

#include "PictureLimits.h"

#include <QByteArray>

namespace picture {

// Walks a GIF stream's blocks without decoding them. False when the stream
// is cut or malformed, when its logical screen or one of its images passes
// `limit`, when its images together pass the picture budget, or when an
// image's compressed data is too short to give the pixels it states.
bool gifWithinLimit(const QByteArray& bytes, const PictureLimit& limit);

} // namespace picture
