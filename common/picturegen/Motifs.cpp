#include "Motifs.h"

#include <functional>
#include <map>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QSvgRenderer>
#include <QtMath>
#include <utility>

namespace {

// Callers make a picture transparent on its top-left pixel; fuchsia is a
// colour no drawing uses. The chart markers are made transparent on black.
const QColor transparentKey(255, 0, 255);

// A drawing with antialiasing laid on the background with hard edges, so
// that keying out the background leaves no fringe of its colour.
QImage layOnBackground(const QImage& drawn, const QColor& background) {
    QImage image(drawn.size(), QImage::Format_RGB32);
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb pixel = drawn.pixel(x, y);
            image.setPixel(x, y,
                           qAlpha(pixel) >= 128 ? qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel))
                                                : background.rgb());
        }
    return image;
}

// Drawn with antialiasing; on the key colour the edges come out hard.
struct Canvas {
    QImage image;
    QPainter painter;
    QColor background;
    Canvas(int width, int height, const QColor& colour)
        : image(width, height, QImage::Format_ARGB32), background(colour) {
        image.fill(keyed() ? QColor(Qt::transparent) : background);
        painter.begin(&image);
        painter.setRenderHint(QPainter::Antialiasing);
    }
    bool keyed() const { return background == transparentKey; }
    QImage finish() {
        painter.end();
        return keyed() ? layOnBackground(image, background)
                       : image.convertToFormat(QImage::Format_RGB32);
    }
};

QString& svgFolderName() {
    static QString folder;
    return folder;
}

// Our own SVG source rendered with antialiasing, then laid on the background
// with hard edges.
QImage renderSvg(const QString& name, int w, int h, const QColor& background) {
    QSvgRenderer renderer(svgFolderName() + '/' + name + QStringLiteral(".svg"));
    if (!renderer.isValid())
        return {};
    QImage drawn(w, h, QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    {
        QPainter painter(&drawn);
        renderer.render(&painter, QRectF(0, 0, w, h));
    }
    return layOnBackground(drawn, background);
}

// "0/10": frame 0 of 10.
std::pair<int, int> frameOf(const QString& argument) {
    const QStringList parts = argument.section(':', -1).split('/');
    return {parts.value(0).toInt(), std::max(1, parts.value(1).toInt())};
}

void drawBall(QPainter& p, const QRectF& r, double turn) {
    p.setPen(QPen(Qt::black, std::max(1.0, r.width() / 16)));
    p.setBrush(Qt::white);
    p.drawEllipse(r);
    QPolygonF patch;
    const QPointF c = r.center();
    for (int i = 0; i < 5; ++i) {
        const double a = turn + i * 2 * M_PI / 5 - M_PI / 2;
        patch << c + QPointF(std::cos(a), std::sin(a)) * r.width() / 5;
    }
    p.setBrush(Qt::black);
    p.drawPolygon(patch);
}

void drawCentredText(QPainter& p, const QRectF& r, const QString& text, const QColor& colour) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(
        std::max(6, int(std::min(r.height() * 0.6, r.width() / (0.7 * text.size() + 0.3)))));
    p.setFont(font);
    p.setPen(colour);
    p.drawText(r, Qt::AlignCenter, text);
}

QImage ball(const QString&, int w, int h) {
    Canvas c(w, h, transparentKey);
    drawBall(c.painter, QRectF(1, 1, w - 2, h - 2), 0);
    return c.finish();
}

QImage marker(const QString& colour, int w, int h) {
    Canvas c(w, h, Qt::black);
    c.painter.setPen(Qt::NoPen);
    c.painter.setBrush(QColor(colour));
    c.painter.drawEllipse(QRectF(1, 1, w - 2, h - 2));
    c.painter.setBrush(Qt::white);
    c.painter.drawEllipse(QRectF(w * 0.3, h * 0.25, w * 0.2, h * 0.2));
    return c.finish();
}

// "#rrggbb:TEXT": the text in white on a rounded square of the colour.
QImage badge(const QString& argument, int w, int h) {
    Canvas c(w, h, transparentKey);
    const QRectF r(0.5, 0.5, w - 1, h - 1);
    c.painter.setPen(Qt::NoPen);
    c.painter.setBrush(QColor(argument.section(':', 0, 0)));
    c.painter.drawRoundedRect(r, w / 6.0, h / 6.0);
    drawCentredText(c.painter, r, argument.section(':', 1), Qt::white);
    return c.finish();
}

// "#rrggbb:TEXT": the referee's picture of the card counts: a red card on the
// left and a yellow card on the right, centred where the counts are written
// (pixels 13 and 58 of a 72 pixel wide picture, scaled with the width), and
// the lettered badge between them; on white, as the window draws it whole.
QImage referee(const QString& argument, int w, int h) {
    Canvas c(w, h, Qt::white);
    const double scale = w / 72.0;
    const double cardWidth = 22 * scale;
    c.painter.setPen(QPen(Qt::black, 1));
    for (const auto& [centre, colour] :
         {std::pair{13.0, QColor(Qt::red)}, std::pair{58.0, QColor(Qt::yellow)}}) {
        c.painter.setBrush(colour);
        c.painter.drawRoundedRect(
            QRectF(centre * scale - cardWidth / 2, h * 0.05, cardWidth, h * 0.9), 2, 2);
    }
    const QRectF middle(26 * scale, h * 0.15, 19 * scale, h * 0.7);
    c.painter.setPen(Qt::NoPen);
    c.painter.setBrush(QColor(argument.section(':', 0, 0)));
    c.painter.drawRoundedRect(middle, 3, 3);
    drawCentredText(c.painter, middle, argument.section(':', 1), Qt::white);
    return c.finish();
}

QImage digits(const QString&, int w, int h) {
    Canvas c(w, h, Qt::black);
    const double cell = w / 10.0;
    for (int d = 0; d < 10; ++d)
        drawCentredText(c.painter, QRectF(d * cell, 0, cell, h), QString::number(d), Qt::white);
    return c.finish();
}

QImage strip(const QString& argument, int w, int h) {
    Canvas c(w, h, transparentKey);
    const int cells = std::max(1, argument.toInt());
    const double cell = double(w) / cells;
    for (int i = 0; i < cells; ++i) {
        const QRectF r(i * cell + 1, 1, cell - 2, h - 2);
        c.painter.setPen(Qt::NoPen);
        c.painter.setBrush(QColor::fromHsv(i * 360 / cells, 180, 200));
        c.painter.drawRoundedRect(r, 2, 2);
        drawCentredText(c.painter, r, QString::number(i + 1), Qt::white);
    }
    return c.finish();
}

QImage frame(const QString& argument, int w, int h) {
    const auto [index, count] = frameOf(argument);
    Canvas c(w, h, transparentKey);
    drawBall(c.painter, QRectF(1, 1, w - 2, h - 2), 2 * M_PI * index / count);
    return c.finish();
}

QImage shield(const QString& colour, int w, int h) {
    Canvas c(w, h, transparentKey);
    QPainterPath path;
    path.moveTo(w * 0.1, h * 0.08);
    path.lineTo(w * 0.9, h * 0.08);
    path.lineTo(w * 0.9, h * 0.5);
    path.quadTo(w * 0.9, h * 0.8, w * 0.5, h * 0.95);
    path.quadTo(w * 0.1, h * 0.8, w * 0.1, h * 0.5);
    path.closeSubpath();
    c.painter.setPen(QPen(Qt::black, 1));
    c.painter.setBrush(QColor(colour));
    c.painter.drawPath(path);
    return c.finish();
}

QImage check(const QString& argument, int w, int h) {
    Canvas c(w, h, transparentKey);
    c.painter.setPen(QPen(Qt::black, 1));
    c.painter.setBrush(Qt::white);
    c.painter.drawRect(QRectF(2.5, 2.5, w - 5, h - 5));
    if (argument == QLatin1String("1")) {
        c.painter.setPen(QPen(Qt::black, 2));
        c.painter.drawPolyline(
            QPolygonF{{w * 0.28, h * 0.5}, {w * 0.45, h * 0.7}, {w * 0.75, h * 0.3}});
    }
    return c.finish();
}

QImage hand(const QString&, int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    QPainterPath path;
    path.addRoundedRect(QRectF(handHotSpotX - 2, handHotSpotY, 5, 16), 2, 2);
    path.addRoundedRect(QRectF(handHotSpotX - 3, 13, 16, 14), 4, 4);
    p.drawPath(path.simplified());
    return image;
}

QImage cup(const QString& colour, int w, int h) {
    Canvas c(w, h, transparentKey);
    c.painter.setPen(QPen(Qt::black, 1));
    c.painter.setBrush(QColor(colour));
    QPainterPath bowl;
    bowl.moveTo(w * 0.25, h * 0.1);
    bowl.lineTo(w * 0.75, h * 0.1);
    bowl.quadTo(w * 0.75, h * 0.55, w * 0.5, h * 0.6);
    bowl.quadTo(w * 0.25, h * 0.55, w * 0.25, h * 0.1);
    c.painter.drawPath(bowl);
    c.painter.drawRect(QRectF(w * 0.45, h * 0.6, w * 0.1, h * 0.2));
    c.painter.drawRect(QRectF(w * 0.3, h * 0.8, w * 0.4, h * 0.1));
    return c.finish();
}

QImage card(const QString& colour, int w, int h) {
    Canvas c(w, h, transparentKey);
    c.painter.setPen(QPen(Qt::black, 1));
    c.painter.setBrush(QColor(colour));
    c.painter.drawRoundedRect(QRectF(w * 0.15, h * 0.1, w * 0.7, h * 0.8), 2, 2);
    return c.finish();
}

QImage stripes(const QString& colour, int w, int h) {
    Canvas c(w, h, QColor(colour));
    c.painter.setPen(Qt::NoPen);
    c.painter.setBrush(QColor(colour).lighter(120));
    for (int x = 0; x < w; x += 32)
        c.painter.drawRect(x, 0, 16, h);
    return c.finish();
}

// "#rrggbb": a stand full of spectators in pale tones of the colour, the
// rows of heads growing towards the front, for the crowd charts' background.
QImage crowd(const QString& colour, int w, int h) {
    const QColor base(colour);
    const auto faded = [&base](int percent) {
        const auto toward = [percent](int value) { return value + (255 - value) * percent / 100; };
        return QColor(toward(base.red()), toward(base.green()), toward(base.blue()));
    };
    Canvas c(w, h, faded(85));
    c.painter.setPen(Qt::NoPen);
    unsigned seed = 1;
    for (int row = 0, y = 2; y < h; ++row) {
        const int size = 4 + row;
        for (int x = row % 2 ? -size / 2 : 0; x < w; x += size + 1) {
            seed = seed * 1103515245u + 12345u;
            c.painter.setBrush(faded(55 + int(seed >> 16) % 25));
            c.painter.drawEllipse(QRectF(x, y, size, size));
        }
        y += size + 1;
    }
    return c.finish();
}

QImage star(const QString& argument, int w, int h) {
    const auto [index, count] = frameOf(argument);
    Canvas c(w, h, transparentKey);
    QPolygonF points;
    for (int i = 0; i < 10; ++i) {
        const double a = 2 * M_PI * (i / 10.0 + double(index) / (5 * count)) - M_PI / 2;
        const double r = (i % 2 ? 0.2 : 0.48) * std::min(w, h);
        points << QPointF(w / 2.0 + r * std::cos(a), h / 2.0 + r * std::sin(a));
    }
    c.painter.setPen(QPen(Qt::black, 1));
    c.painter.setBrush(QColor(255, 200 - 100 * index / count, 0));
    c.painter.drawPolygon(points);
    return c.finish();
}

// "up:3/11": an arrow that moves along its direction from frame to frame.
QImage arrow(const QString& argument, int w, int h) {
    const auto [index, count] = frameOf(argument);
    const bool up = argument.startsWith(QLatin1String("up"));
    Canvas c(w, h, transparentKey);
    const double shift = h * 0.3 * index / count * (up ? -1 : 1);
    QPolygonF points{{w * 0.5, h * 0.2},   {w * 0.85, h * 0.55}, {w * 0.62, h * 0.55},
                     {w * 0.62, h * 0.85}, {w * 0.38, h * 0.85}, {w * 0.38, h * 0.55},
                     {w * 0.15, h * 0.55}};
    for (QPointF& point : points)
        point.setY((up ? point.y() : h - point.y()) + shift + (up ? h * 0.1 : -h * 0.1));
    c.painter.setPen(QPen(Qt::black, 1));
    c.painter.setBrush(up ? QColor(46, 125, 50) : QColor(198, 40, 40));
    c.painter.drawPolygon(points);
    return c.finish();
}

// "3:A,B,C": a toolbar strip, one column per label and one row per button
// state (normal, disabled, pressed), as the toolbar cuts its glyphs.
QImage buttons(const QString& argument, int w, int h) {
    const int rows = std::max(1, argument.section(':', 0, 0).toInt());
    const QStringList labels = argument.section(':', 1).split(',');
    Canvas c(w, h, transparentKey);
    const double cellWidth = double(w) / labels.size();
    const double cellHeight = double(h) / rows;
    const QColor states[] = {QColor(21, 101, 192), QColor(158, 158, 158), QColor(13, 71, 161)};
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < labels.size(); ++column) {
            const QRectF r(column * cellWidth + 1, row * cellHeight + 1, cellWidth - 2,
                           cellHeight - 2);
            c.painter.setPen(Qt::NoPen);
            c.painter.setBrush(states[std::min(row, 2)]);
            c.painter.drawRoundedRect(r, 3, 3);
            drawCentredText(c.painter, r, labels[column], Qt::white);
        }
    return c.finish();
}

// "name" or "name@#rrggbb": the SVG source of that name, on the key colour
// or on the colour given (for a picture drawn opaque).
QImage svg(const QString& argument, int w, int h) {
    const QString background = argument.section('@', 1);
    return renderSvg(argument.section('@', 0, 0), w, h,
                     background.isEmpty() ? transparentKey : QColor(background));
}

// "3:edit,consult,...": a strip of SVG sources, a column each, and one row
// per button state: normal, disabled (greyed), pressed (moved by a pixel). An
// empty name leaves its column on the key colour.
QImage svgStrip(const QString& argument, int w, int h) {
    const int rows = std::max(1, argument.section(':', 0, 0).toInt());
    const QStringList names = argument.section(':', 1).split(',');
    Canvas c(w, h, transparentKey);
    const int cellWidth = w / int(names.size());
    const int cellHeight = h / rows;
    for (int column = 0; column < names.size(); ++column) {
        if (names[column].isEmpty())
            continue;
        QImage cell = renderSvg(names[column], cellWidth - 2, cellHeight - 2, transparentKey);
        if (cell.isNull())
            return {};
        for (int row = 0; row < rows; ++row) {
            QImage shown = cell;
            if (row == 1)
                for (int y = 0; y < shown.height(); ++y)
                    for (int x = 0; x < shown.width(); ++x)
                        if (shown.pixel(x, y) != transparentKey.rgb()) {
                            const int grey = 128 + qGray(shown.pixel(x, y)) / 2;
                            shown.setPixel(x, y, qRgb(grey, grey, grey));
                        }
            const int shift = row == 2 ? 2 : 1;
            c.painter.drawImage(column * cellWidth + shift, row * cellHeight + shift, shown);
        }
    }
    return c.finish();
}

// The connection states of the web library, a column each: no connection,
// closed, opening, opened, sending.
constexpr int connectionStates = 5;
constexpr int noConnection = 1;
constexpr int sendingData = 5;

// A globe in the colour of the connection state; no connection is crossed
// out, sending carries an arrow.
void drawGlobe(QPainter& p, const QRectF& cell, int state) {
    const QColor colours[connectionStates] = {
        {158, 158, 158}, {97, 97, 97}, {249, 168, 37}, {46, 125, 50}, {46, 125, 50}};
    const QRectF r = cell.adjusted(1.5, 1.5, -1.5, -1.5);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(colours[state - 1]);
    p.drawEllipse(r);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(r.center().x() - r.width() / 4, r.top(), r.width() / 2, r.height()));
    p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
    if (state == noConnection) {
        // Flat ends keep the cell's corner, the strip's key colour, untouched.
        p.setPen(QPen(QColor(198, 40, 40), 2, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(r.topLeft() + QPointF(1, 1), r.bottomRight() - QPointF(1, 1));
    } else if (state == sendingData) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(255, 235, 59));
        p.drawPolygon(QPolygonF{{r.right(), r.top()},
                                {r.right(), r.top() + r.height() / 2},
                                {r.right() - r.width() / 2, r.top()}});
    }
}

// "3": the connection strip, a column per connection state and that many
// rows drawn alike; the status bar shows the first row.
QImage connection(const QString& argument, int w, int h) {
    const int rows = std::max(1, argument.toInt());
    Canvas c(w, h, transparentKey);
    const double cellWidth = double(w) / connectionStates;
    const double cellHeight = double(h) / rows;
    for (int row = 0; row < rows; ++row)
        for (int state = 1; state <= connectionStates; ++state)
            drawGlobe(c.painter,
                      QRectF((state - 1) * cellWidth, row * cellHeight, cellWidth, cellHeight),
                      state);
    return c.finish();
}

} // namespace

QImage drawMotif(const QString& motif, const QString& argument, int width, int height) {
    using Draw = std::function<QImage(const QString&, int, int)>;
    static const std::map<QString, Draw> motifs = {
        {"ball", ball},   {"marker", marker},     {"badge", badge},     {"digits", digits},
        {"strip", strip}, {"frame", frame},       {"shield", shield},   {"check", check},
        {"hand", hand},   {"cup", cup},           {"card", card},       {"stripes", stripes},
        {"star", star},   {"arrow", arrow},       {"buttons", buttons}, {"connection", connection},
        {"svg", svg},     {"svgstrip", svgStrip}, {"referee", referee}, {"crowd", crowd},
    };
    const auto found = motifs.find(motif);
    if (found == motifs.end() || width <= 0 || height <= 0)
        return {};
    return found->second(argument, width, height);
}

void setSvgFolder(const QString& folder) {
    svgFolderName() = folder;
}
