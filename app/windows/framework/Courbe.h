#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <cstdint>
#include <optional>

class TPrmSoftwareBase;

// How one chart draws its values: line or bars, colours and fills, the
// value scale and the pictures of the extreme points. Lives for one drawing.
class TCourbe {
public:
    enum Style : std::uint8_t { Line = 0, Histogram = 1 };

    // Takes the curve and grid colours of the settings.
    explicit TCourbe(const TPrmSoftwareBase& settings);

    void SetStyle(std::uint8_t style) { style_ = style; }
    std::uint8_t GetStyle() const { return style_; }
    void SetFixedMaximum(bool on) { fixedMaximum_ = on; }
    bool GetFixedMaximum() const { return fixedMaximum_; }
    void SetRealValues(bool on) { realValues_ = on; }
    bool GetRealValues() const { return realValues_; }
    void SetLineWidth(std::uint8_t width) { lineWidth_ = width; }
    std::uint8_t GetLineWidth() const { return lineWidth_; }
    void SetBackgroundImage(bool on) { useBackground_ = on; }
    bool GetBackgroundImage() const { return useBackground_; }
    void SetGradient(bool on) { gradient_ = on; }
    bool GetGradient() const { return gradient_; }
    void SetAverageLine(bool on) { averageLine_ = on; }
    bool GetAverageLine() const { return averageLine_; }
    void SetHighlightExtremes(bool on) { highlightExtremes_ = on; }
    bool GetHighlightExtremes() const { return highlightExtremes_; }
    void SetReverseHighlight(bool on) { reverseHighlight_ = on; }
    bool GetReverseHighlight() const { return reverseHighlight_; }
    void SetMaximum(std::int32_t maximum) { maximum_ = maximum; }
    std::int32_t GetMaximum() const { return maximum_; }
    void SetRealMaximum(double maximum) { realMaximum_ = maximum; }
    double GetRealMaximum() const { return realMaximum_; }
    void SetScale(double scale) { scale_ = scale; }
    double GetScale() const { return scale_; }

    // Turns the gradient off; the picture of the file, none when it is not a
    // regular file that reads.
    void LoadBackgroundImage(const QString& fileName);
    void SetBackground(const QImage& picture) { background_ = picture; }
    const QImage& GetBackground() const { return background_; }
    // The curve keeps its own copy, drawn on the extreme points of a line.
    void SetBarBitmap(bool forMaximum, const QImage& picture);
    const QImage& GetBarBitmap(bool forMaximum) const {
        return forMaximum ? maxPicture_ : minPicture_;
    }

    QColor GetColor() const { return color_; }
    QColor GetGridColor() const { return gridColor_; }
    // Made by the drawing from black to the curve colour, top to bottom.
    const QImage& GetGradientBitmap() const { return gradientBitmap_; }
    void SetGradientBitmap(QImage bitmap) { gradientBitmap_ = std::move(bitmap); }

private:
    std::uint8_t style_ = Histogram;
    bool fixedMaximum_ = false;
    bool realValues_ = false;
    std::uint8_t lineWidth_ = 2;
    bool useBackground_ = true;
    bool gradient_ = true;
    bool averageLine_ = false;
    bool highlightExtremes_ = true;
    bool reverseHighlight_ = false;
    std::int32_t maximum_ = 0;
    double realMaximum_ = 0;
    double scale_ = 1.0;
    QColor color_;
    QColor gridColor_;
    QImage background_;
    QImage gradientBitmap_;
    QImage maxPicture_;
    QImage minPicture_;
};
