#pragma once

#include <QImage>
#include <QString>
#include <vector>

class TFlagProc;

// The frames the flag dialog previews, each in an opaque and a transparent
// variant.
class TFlagPreview {
public:
    void clear();
    // Frames of a flag file, cut by the catalogue; the transparency is the flag's.
    void loadFlagFile(TFlagProc& flags, const QString& country, const QString& fileName);
    // Frames of a BMP picture (one) or a GIF (one per image); none for other files.
    void loadPicture(const QString& fileName);

    int count() const { return static_cast<int>(opaque_.size()); }
    const QImage& frame(int n, bool transparent) const;
    bool flagTransparent() const { return flagTransparent_; }

private:
    void add(const QImage& frame, QRgb transparentColour);

    std::vector<QImage> opaque_;
    std::vector<QImage> transparent_;
    bool flagTransparent_ = false;
};
