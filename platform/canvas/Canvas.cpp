/*
 * Implements TCanvas by keeping its own font, pen, brush, alignment and pen position, and pushing
 * pen, brush and font into the QPainter whenever they change, so the painter draws with the
 * canvas's settings. Text goes through CellOrigin, which turns a reference point and the alignment
 * flags into the top-left corner of the text's cell, and then through DrawCell, which fills and
 * draws that cell. Shape and text calls record marks in device coordinates through AddMark while a
 * mark list is set. Text widths are cached per device, font and text.
 */
#include "Canvas.h"

#include <QFontMetrics>
#include <QHashFunctions>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPolygon>

#include <algorithm>

namespace platform {

namespace {

// A dotted pen sets every other pixel.
const QList<qreal> dotPattern{1.0, 1.0};

// Dot falls through to a solid line here; ApplyPen then gives it its own dash pattern.
Qt::PenStyle qtStyle(TCanvas::PenStyle style) {
    switch (style) {
    case TCanvas::PenStyle::Dash:
        return Qt::DashLine;
    case TCanvas::PenStyle::DashDot:
        return Qt::DashDotLine;
    case TCanvas::PenStyle::Clear:
        return Qt::NoPen;
    default:
        return Qt::SolidLine;
    }
}

// The masks pick out each axis's bits: horizontal 6 holds Right (2) and Center (6), and vertical
// 24 holds Bottom (8) and Baseline (24). For AlignRight|AlignBaseline, 26 & 6 gives 2 and 26 & 24
// gives 24.
constexpr std::uint32_t horizontalMask = TCanvas::AlignCenter;
constexpr std::uint32_t verticalMask = TCanvas::AlignBaseline;

} // namespace

// The font starts as the painter's, and the default pen and brush are pushed at once so that the
// painter matches the canvas before any other call.
TCanvas::TCanvas(QPainter& painter) : painter_(painter), font_(painter.font()) {
    ApplyPen();
    ApplyBrush();
}

int TCanvas::PixelsPerInchX() const {
    // Without a device, 96 pixels per inch is answered.
    return painter_.device() ? painter_.device()->logicalDpiX() : 96;
}

int TCanvas::PixelsPerInchY() const {
    return painter_.device() ? painter_.device()->logicalDpiY() : 96;
}

int TCanvas::DeviceWidth() const {
    return static_cast<int>(DeviceArea().width());
}

int TCanvas::DeviceHeight() const {
    return static_cast<int>(DeviceArea().height());
}

QRectF TCanvas::DeviceArea() const {
    const QPaintDevice* device = painter_.device();
    if (!device)
        return {};
    // Mapping the device rectangle through the inverted world transform gives it in canvas units:
    // under a scale of 0.5, a device 1000 pixels wide measures 2000.
    return painter_.worldTransform().inverted().mapRect(
        QRectF(0, 0, device->width(), device->height()));
}

void TCanvas::SetFont(const QFont& font) {
    font_ = font;
    painter_.setFont(font_);
}

void TCanvas::SetFont(const QString& name, int points, bool bold, bool italic) {
    QFont font(name);
    // Point sizes below 1 are raised to 1.
    font.setPointSize(std::max(1, points));
    font.setBold(bold);
    font.setItalic(italic);
    SetFont(font);
}

void TCanvas::SetFontStyle(bool bold, bool italic, bool underline, bool strikeOut) {
    font_.setBold(bold);
    font_.setItalic(italic);
    font_.setUnderline(underline);
    font_.setStrikeOut(strikeOut);
    painter_.setFont(font_);
}

void TCanvas::SetPen(const QColor& colour, int width, PenStyle style) {
    penColor_ = colour;
    penWidth_ = width;
    penStyle_ = style;
    ApplyPen();
}

void TCanvas::SetBrush(const QColor& colour, BrushStyle style) {
    brushColor_ = colour;
    brushStyle_ = style;
    ApplyBrush();
}

void TCanvas::ApplyPen() {
    // The width is at least 1. Qt measures dash patterns in pen widths, so the dot pattern stays
    // one on, one off at any width.
    QPen pen(penColor_, std::max(1, penWidth_), qtStyle(penStyle_), Qt::SquareCap, Qt::MiterJoin);
    if (penStyle_ == PenStyle::Dot)
        pen.setDashPattern(dotPattern);
    painter_.setPen(pen);
}

void TCanvas::ApplyBrush() {
    painter_.setBrush(brushStyle_ == BrushStyle::Clear ? QBrush(Qt::NoBrush) : QBrush(brushColor_));
}

void TCanvas::LineTo(int x, int y) {
    const QPoint end(x, y);
    // A zero-length line or a clear pen draws nothing, but the pen position still moves.
    if (end != position_ && penStyle_ != PenStyle::Clear) {
        // The end pixel belongs to the next line: draw up to the one before it.
        const QPointF delta = QPointF(end - position_);
        const qreal length = std::max(std::abs(delta.x()), std::abs(delta.y()));
        // Stepping back by delta / length removes one pixel along the longer axis: from (0,0) to
        // (10,4) the length is 10, and the line ends at (9,3.6).
        painter_.drawLine(QPointF(position_), QPointF(end) - delta / length);
    }
    position_ = end;
}

int TCanvas::Ascent() const {
    return QFontMetrics(font_, painter_.device()).ascent();
}

std::size_t TCanvas::MeasuredTextHash::operator()(const MeasuredText& measured) const noexcept {
    return qHashMulti(0, measured.device, measured.font, measured.text);
}

int TCanvas::TextWidth(const QString& text) const {
    MeasuredText key{painter_.device(), font_, text};
    // The map is mutable so that this const method can fill it; a width is measured once per
    // device, font and text.
    if (const auto found = widths_.find(key); found != widths_.end())
        return found->second;
    const int width = QFontMetrics(font_, painter_.device()).horizontalAdvance(text);
    widths_.emplace(std::move(key), width);
    return width;
}

// The height is the font's line height, the same for every text.
int TCanvas::TextHeight(const QString&) const {
    return QFontMetrics(font_, painter_.device()).height();
}

QSize TCanvas::TextExtent(const QString& text) const {
    return {TextWidth(text), TextHeight(text)};
}

QPoint TCanvas::CellOrigin(int x, int y, const QString& text) const {
    QPoint origin(x, y);
    switch (align_ & horizontalMask) {
    case AlignRight:
        origin.rx() -= TextWidth(text);
        break;
    case AlignCenter:
        origin.rx() -= TextWidth(text) / 2;
        break;
    default:
        break;
    }
    switch (align_ & verticalMask) {
    case AlignBottom:
        origin.ry() -= TextHeight(text);
        break;
    case AlignBaseline:
        // Baseline moves the cell up by the ascent, so that the text's baseline sits at y.
        origin.ry() -= Ascent();
        break;
    default:
        break;
    }
    return origin;
}

void TCanvas::AddMark(const QRectF& area, bool text) {
    // No mark is kept without a list, or for an empty area.
    if (!marks_ || area.isEmpty())
        return;
    const QTransform& toDevice = painter_.worldTransform();
    const QPaintDevice* device = painter_.device();
    // The shown part starts as the whole device in device pixels and is cut to the clip's bounding
    // box, mapped the same way.
    QRectF shown = device ? QRectF(0, 0, device->width(), device->height()) : QRectF();
    if (painter_.hasClipping())
        shown &= toDevice.mapRect(painter_.clipBoundingRect());
    marks_->push_back({toDevice.mapRect(area), shown, text});
}

void TCanvas::DrawCell(const QPoint& origin, const QString& text, bool marked) {
    const QRect cell(origin, TextExtent(text));
    // The mark is taken before the clip test, so a hidden text still leaves a mark, and its shown
    // part lets the caller see that the text was out of view.
    if (marked)
        AddMark(cell, true);
    // A text the clip hides whole is left out: a printed sheet carries no
    // text that its reader cannot see, even for a program that reads it.
    if (painter_.hasClipping() && !painter_.clipBoundingRect().intersects(cell))
        return;
    if (brushStyle_ == BrushStyle::Solid)
        painter_.fillRect(cell, brushColor_);
    // QPainter draws text with the pen, so the pen is set to the font colour for the text and put
    // back afterwards.
    const QPen pen = painter_.pen();
    painter_.setPen(fontColor_);
    painter_.setFont(font_);
    // drawText places the baseline at its y, hence the ascent added to the cell's top.
    painter_.drawText(origin.x(), origin.y() + Ascent(), text);
    painter_.setPen(pen);
}

void TCanvas::TextOut(int x, int y, const QString& text) {
    // With the update-position flag the given point is ignored: the text starts at the pen
    // position, which then advances by the text's width.
    const bool fromPosition = align_ & AlignUpdatePosition;
    if (fromPosition) {
        x = position_.x();
        y = position_.y();
    }
    DrawCell(CellOrigin(x, y, text), text);
    if (fromPosition)
        position_.rx() += TextWidth(text);
}

void TCanvas::TextOutAngle(int x, int y, int tenthsOfDegree, const QString& text) {
    painter_.save();
    painter_.translate(x, y);
    // Qt's y axis points down, so a counter-clockwise angle is a negative rotation: 900 gives -90
    // degrees and the text reads upward. Translating first makes (x, y) the reference point that
    // the alignment works from.
    painter_.rotate(-tenthsOfDegree / 10.0);
    DrawCell(CellOrigin(0, 0, text), text);
    painter_.restore();
}

void TCanvas::TextRect(const QRect& rectangle, int x, int y, const QString& text) {
    const QPoint origin = CellOrigin(x, y, text);
    // The text's mark is its cell cut to the rectangle, and a solid brush adds the whole rectangle
    // as a filled mark; DrawCell is then told not to mark again.
    AddMark(rectangle & QRect(origin, TextExtent(text)), true);
    if (brushStyle_ == BrushStyle::Solid)
        AddMark(rectangle, false);
    painter_.save();
    // The clip makes DrawCell's visibility test and its drawing both keep to the rectangle;
    // restore lifts the clip again.
    painter_.setClipRect(rectangle);
    if (brushStyle_ == BrushStyle::Solid)
        painter_.fillRect(rectangle, brushColor_);
    DrawCell(origin, text, false);
    painter_.restore();
}

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
    // An empty or inverted rectangle draws nothing and leaves no mark.
    if (right <= left || bottom <= top)
        return;
    AddMark(QRect(left, top, right - left, bottom - top), false);
    if (brushStyle_ == BrushStyle::Solid)
        painter_.fillRect(QRect(left, top, right - left, bottom - top), brushColor_);
    if (penStyle_ != PenStyle::Clear) {
        painter_.save();
        painter_.setBrush(Qt::NoBrush);
        // QPainter's outline of a w by h rectangle covers w+1 by h+1 pixels, so one is taken off:
        // left 0 and right 10 outline columns 0 to 9. The brush is cleared so that the fill above
        // is not repeated.
        painter_.drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
        painter_.restore();
    }
}

void TCanvas::FillRect(const QRect& rectangle) {
    AddMark(rectangle, false);
    painter_.fillRect(rectangle, brushColor_);
}

void TCanvas::Ellipse(int left, int top, int right, int bottom) {
    AddMark(QRect(left, top, right - left, bottom - top), false);
    // As in Rectangle, the ellipse is shrunk by one so that the right and bottom edges are
    // excluded; it uses the painter's current pen and brush.
    painter_.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
}

void TCanvas::Polyline(const QPoint* points, int count) {
    // A polyline is a line, so it leaves no mark.
    painter_.drawPolyline(points, count);
}

void TCanvas::Polygon(const QPoint* points, int count) {
    // The mark is the polygon's bounding box.
    AddMark(QPolygon(QList<QPoint>(points, points + count)).boundingRect(), false);
    painter_.drawPolygon(points, count);
}

void TCanvas::Draw(int x, int y, const QImage& image) {
    AddMark(QRect(QPoint(x, y), image.size()), false);
    painter_.drawImage(x, y, image);
}

void TCanvas::StretchDraw(const QRect& rectangle, const QImage& image) {
    AddMark(rectangle, false);
    painter_.drawImage(rectangle, image);
}

TCanvas::State::State(TCanvas& canvas)
    : canvas_(canvas), font_(canvas.font_), fontColor_(canvas.fontColor_),
      penColor_(canvas.penColor_), penWidth_(canvas.penWidth_), penStyle_(canvas.penStyle_),
      brushColor_(canvas.brushColor_), brushStyle_(canvas.brushStyle_), align_(canvas.align_),
      position_(canvas.position_) {}

TCanvas::State::~State() {
    // Restoring goes through the setters, so the painter's font, pen and brush follow the saved
    // values and not just the canvas's fields.
    canvas_.SetFont(font_);
    canvas_.fontColor_ = fontColor_;
    canvas_.SetPen(penColor_, penWidth_, penStyle_);
    canvas_.SetBrush(brushColor_, brushStyle_);
    canvas_.align_ = align_;
    canvas_.position_ = position_;
}

} // namespace platform
