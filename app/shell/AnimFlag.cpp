/*
 * Loads a country's animated flag frames from the flag manager and fits each to the set width,
 * height and background. After LoadCountry succeeds, current_ points at frame 1 and NextFrame
 * cycles through the frames; until then, or after a failed load, the current frame is null.
 */
#include "AnimFlag.h"

#include "binding/GestFlag.h"
#include "TransparentColour.h"
#include "utilities/PictureFit.h"

TAnimFlag::TAnimFlag(const TGestFlag& flags, int width, const QColor& background, int height)
    : flags_(flags), height_(height), width_(width), background_(background) {}

bool TAnimFlag::LoadCountry(const std::string& country, std::string& notice) {
    if (!enabled_)
        return false;
    frames_.clear();
    // Cleared before the count check, so a country without frames leaves no frames and a null
    // current frame.
    current_ = 0;
    const int count = flags_.GetNumberAnimation(country);
    if (count < 1)
        return false;
    notice = flags_.GetCopyright(country);
    for (int n = 1; n <= count; ++n) {
        QImage obtained;
        bool transparent = false;
        flags_.GetAnimation(country, static_cast<std::uint16_t>(n), transparent, obtained);
        QImage frame;
        FitGraphicIntoBitmap(obtained, frame, true, background_, width_, height_);
        // Transparency keys on the unfitted image's top-left pixel.
        if (transparent && !obtained.isNull())
            MakeColourTransparent(frame, obtained.pixel(0, 0));
        frames_.push_back(std::move(frame));
    }
    current_ = 1;
    return true;
}

const QImage* TAnimFlag::Frame(int n) const {
    if (n < 1 || n > FrameCount())
        return nullptr;
    return &frames_[static_cast<std::size_t>(n - 1)];
}

void TAnimFlag::NextFrame() {
    if (frames_.empty())
        return;
    // Wraps around: with 3 frames, 3 steps to 1.
    current_ = current_ >= FrameCount() ? 1 : current_ + 1;
}
