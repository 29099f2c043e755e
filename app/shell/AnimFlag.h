#pragma once

#include <QColor>
#include <QImage>
#include <string>
#include <vector>

class TGestFlag;

// The frames of the open league's country flag, fitted once, at load, to the
// status bar's flag box; the main window's timer then only steps from one
// ready frame to the next.
class TAnimFlag {
public:
    TAnimFlag(const TGestFlag& flags, int width, const QColor& background, int height);

    // False, with no frames, when disabled (nothing changes then) or when the
    // country has no flag frames. Notice gets the flag's copyright text.
    bool LoadCountry(const std::string& country, std::string& notice);
    int Width() const { return width_; }
    int FrameCount() const { return static_cast<int>(frames_.size()); }
    // Frames count from 1; null outside the loaded frames.
    const QImage* Frame(int n) const;
    const QImage* CurrentFrame() const { return Frame(current_); }
    // 1, 2, ..., the last, then 1 again; nothing without frames.
    void NextFrame();
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool IsEnabled() const { return enabled_; }

private:
    const TGestFlag& flags_;
    int height_;
    int width_;
    QColor background_;
    int current_ = 0;
    std::vector<QImage> frames_;
    bool enabled_ = true;
};
