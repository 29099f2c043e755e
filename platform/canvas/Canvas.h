#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <unordered_map>
#include <vector>

class QImage;
class QPaintDevice;
class QPainter;

namespace platform {

// A drawing surface with the semantics the statistics windows are written
// for, over a QPainter: a current pen position, text drawn at a reference
// point chosen by alignment flags, an opaque text background in the brush
// colour unless the brush is clear, rectangles whose right and bottom edges
// are excluded, dotted pens, rotated text and fonts sized in points for the
// device. The same drawing serves the screen, images and printers.
class TCanvas {
public:
    // Text alignment flags: one horizontal, one vertical, and the pen
    // position flag (the text starts at the pen position and moves it).
    enum TextAlign : std::uint32_t {
        AlignLeft = 0,
        AlignRight = 2,
        AlignCenter = 6,
        AlignTop = 0,
        AlignBottom = 8,
        AlignBaseline = 24,
        AlignUpdatePosition = 1,
    };
    enum class PenStyle { Solid, Dash, Dot, DashDot, Clear };
    enum class BrushStyle { Solid, Clear };

    explicit TCanvas(QPainter& painter);
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    QPainter& Painter() { return painter_; }

    // What a drawing put on the device, for a caller that lays sheets out
    // around it: the device rectangle of one text, filled shape or picture,
    // and the part of the device its clip showed then. Lines and curves
    // leave no mark.
    struct Mark {
        QRectF drawn;
        QRectF shown;
        bool text = false;
    };
    // Every mark from now on goes to the list; none while it is null.
    void SetMarks(std::vector<Mark>* marks) { marks_ = marks; }
    // Pixels per inch of the device, and its size in the canvas's pixels:
    // larger than the device's under a scale that makes the drawing smaller.
    int PixelsPerInchX() const;
    int PixelsPerInchY() const;
    int DeviceWidth() const;
    int DeviceHeight() const;

    // The font: name, size in points, style and colour.
    const QFont& Font() const { return font_; }
    void SetFont(const QFont& font);
    void SetFont(const QString& name, int points, bool bold, bool italic);
    void SetFontStyle(bool bold, bool italic, bool underline, bool strikeOut);
    // The font's character set, a number the drawing code chooses by.
    std::uint8_t Charset() const { return charset_; }
    void SetCharset(std::uint8_t charset) { charset_ = charset; }
    QColor FontColor() const { return fontColor_; }
    void SetFontColor(const QColor& colour) { fontColor_ = colour; }

    void SetPen(const QColor& colour, int width = 1, PenStyle style = PenStyle::Solid);
    QColor PenColor() const { return penColor_; }
    void SetBrush(const QColor& colour, BrushStyle style = BrushStyle::Solid);
    QColor BrushColor() const { return brushColor_; }
    BrushStyle Brush() const { return brushStyle_; }

    std::uint32_t TextAlignment() const { return align_; }
    void SetTextAlignment(std::uint32_t flags) { align_ = flags; }

    QPoint PenPosition() const { return position_; }
    void MoveTo(int x, int y) { position_ = QPoint(x, y); }
    // A line from the pen position to (x, y), the end point excluded.
    void LineTo(int x, int y);

    // The text with its reference point at (x, y), by the alignment flags.
    void TextOut(int x, int y, const QString& text);
    // The same, rotated by tenths of a degree counter-clockwise (900 goes up).
    void TextOutAngle(int x, int y, int tenthsOfDegree, const QString& text);
    // The text at (x, y) clipped to the rectangle, whose free part is filled
    // with the brush unless the brush is clear.
    void TextRect(const QRect& rectangle, int x, int y, const QString& text);
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;
    QSize TextExtent(const QString& text) const;
    int Ascent() const;

    // Outline in the pen and inside in the brush; right and bottom excluded.
    void Rectangle(int left, int top, int right, int bottom);
    void FillRect(const QRect& rectangle);
    void Ellipse(int left, int top, int right, int bottom);
    void Polyline(const QPoint* points, int count);
    void Polygon(const QPoint* points, int count);
    void Draw(int x, int y, const QImage& image);
    void StretchDraw(const QRect& rectangle, const QImage& image);

    // Font, pen, brush, alignment and pen position kept while it lives.
    class State {
    public:
        explicit State(TCanvas& canvas);
        ~State();
        State(const State&) = delete;
        State& operator=(const State&) = delete;

    private:
        TCanvas& canvas_;
        QFont font_;
        QColor fontColor_;
        QColor penColor_;
        int penWidth_;
        PenStyle penStyle_;
        QColor brushColor_;
        BrushStyle brushStyle_;
        std::uint32_t align_;
        QPoint position_;
    };

private:
    // The device's rectangle in the canvas's coordinates.
    QRectF DeviceArea() const;
    // The top-left corner of the text's cell for a reference point.
    QPoint CellOrigin(int x, int y, const QString& text) const;
    void ApplyPen();
    void ApplyBrush();
    void DrawCell(const QPoint& origin, const QString& text, bool marked = true);
    void AddMark(const QRectF& area, bool text);

    QPainter& painter_;
    QFont font_;
    QColor fontColor_ = Qt::black;
    QColor penColor_ = Qt::black;
    int penWidth_ = 1;
    PenStyle penStyle_ = PenStyle::Solid;
    QColor brushColor_ = Qt::white;
    BrushStyle brushStyle_ = BrushStyle::Solid;
    std::uint32_t align_ = AlignLeft | AlignTop;
    QPoint position_;
    std::uint8_t charset_ = 1;
    std::vector<Mark>* marks_ = nullptr;

    // The widths measured on this canvas: a text is shaped once for its
    // width in a font on a device, however often it is measured.
    struct MeasuredText {
        const QPaintDevice* device;
        QFont font;
        QString text;
        bool operator==(const MeasuredText&) const = default;
    };
    struct MeasuredTextHash {
        std::size_t operator()(const MeasuredText& measured) const noexcept;
    };
    mutable std::unordered_map<MeasuredText, int, MeasuredTextHash> widths_;
};

} // namespace platform
