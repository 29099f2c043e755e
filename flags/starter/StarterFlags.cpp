// Draws the flags the program comes with, each three frames of a waving
// flag, and writes them as flag files:
//   starterflags <flags folder>
#include "AtomicFile.h"
#include "FlagFile.h"
#include "FlagProc.h"
#include "FrameStrip.h"
#include "GifWriter.h"

#include <cmath>
#include <functional>
#include <iostream>
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <vector>

namespace {

// Every design is drawn on an image of this size, so each frame is 36 by 24 pixels, and the fixed
// pixel sizes in the designs (bar widths 2, 4, 8, pen widths 2 and 5, disc radius 4) are scaled to
// it.
constexpr QSize frameSize(36, 24);
// Sets both the number of wave phases drawn and the frame count stored in the flag data; each
// phase shifts the wave by a third of the width.
constexpr int frameCount = 3;
constexpr const char* creator = "Brezolant";

// The weight is a share of the whole, not a length in pixels.
struct Band {
    QColor colour;
    int weight;
};

// Bands of the given weights across the flag, top to bottom or left to right.
void bands(QPainter& painter, const QRect& area, const std::vector<Band>& list,
           Qt::Orientation orientation) {
    // Edges are cut from the running total, so rounding leaves no gap. For example, a length of 24
    // with weights 1, 2, 1 (total 4) gives spans 0–6, 6–18 and 18–24. The weights must sum to more
    // than zero.
    int total = 0;
    for (const Band& band : list)
        total += band.weight;
    // Horizontal stacks the stripes top to bottom, so the height is split; Vertical splits the
    // width.
    const int length = orientation == Qt::Horizontal ? area.height() : area.width();
    int done = 0;
    for (const Band& band : list) {
        const int from = length * done / total;
        done += band.weight;
        const int to = length * done / total;
        if (orientation == Qt::Horizontal)
            painter.fillRect(area.left(), area.top() + from, area.width(), to - from, band.colour);
        else
            painter.fillRect(area.left() + from, area.top(), to - from, area.height(), band.colour);
    }
}

// The horizontal bar is always centred on the area's middle row, while the vertical bar is centred
// on the column left. With width 4, each bar starts 2 pixels before its centre.
void cross(QPainter& painter, const QRect& area, const QColor& colour, int width, int left) {
    painter.fillRect(area.left(), area.center().y() - width / 2, area.width(), width, colour);
    painter.fillRect(left - width / 2, area.top(), width, area.height(), colour);
}

const QColor white(255, 255, 255);
const QColor red(206, 17, 38);
const QColor blue(0, 56, 168);
const QColor yellow(255, 196, 0);

// The country is read as UTF-8 and gives the name of the output flag file.
struct Design {
    const char* country; // as league files store it, UTF-8 here
    std::function<void(QPainter&, const QRect&)> draw;
};

// The list is built on the first call and kept; main writes the flags in this order.
const std::vector<Design>& designs() {
    static const std::vector<Design> list = {
        {"Allemagne",
         [](QPainter& p, const QRect& a) {
             bands(p, a, {{Qt::black, 1}, {QColor(221, 0, 0), 1}, {QColor(255, 206, 0), 1}},
                   Qt::Horizontal);
         }},
        {"Angleterre",
         [](QPainter& p, const QRect& a) {
             p.fillRect(a, white);
             cross(p, a, red, 4, a.center().x());
         }},
        {"Autriche",
         [](QPainter& p, const QRect& a) {
             bands(p, a, {{QColor(237, 41, 57), 1}, {white, 1}, {QColor(237, 41, 57), 1}},
                   Qt::Horizontal);
         }},
        {"Espagne",
         [](QPainter& p, const QRect& a) {
             bands(p, a, {{red, 1}, {yellow, 2}, {red, 1}}, Qt::Horizontal);
         }},
        {"France",
         [](QPainter& p, const QRect& a) {
             bands(p, a, {{blue, 1}, {white, 1}, {red, 1}}, Qt::Vertical);
         }},
        {"Grèce",
         [](QPainter& p, const QRect& a) {
             // Nine equal stripes alternate, starting with this blue. The canton is 24*5/9 = 13
             // pixels square, and stripe edge 5 also falls at 24*5/9 = 13, so the canton covers
             // exactly the top five stripes.
             const QColor greek(13, 94, 175);
             std::vector<Band> stripes;
             for (int i = 0; i < 9; ++i)
                 stripes.push_back({i % 2 ? white : greek, 1});
             bands(p, a, stripes, Qt::Horizontal);
             const QRect canton(a.topLeft(), QSize(a.height() * 5 / 9, a.height() * 5 / 9));
             p.fillRect(canton, greek);
             cross(p, canton, white, 2, canton.center().x());
         }},
        {"Portugal",
         [](QPainter& p, const QRect& a) {
             // A width of 36 splits at 36*2/5 = 14. The disc's centre uses the same 2/5, so it
             // sits on the edge between the two bands.
             bands(p, a, {{QColor(0, 102, 0), 2}, {red, 3}}, Qt::Vertical);
             p.setBrush(yellow);
             p.setPen(Qt::NoPen);
             p.drawEllipse(QPoint(a.left() + a.width() * 2 / 5, a.center().y()), 4, 4);
         }},
        {"Royaume-Uni",
         [](QPainter& p, const QRect& a) {
             // The order matters because later strokes cover earlier ones: narrow diagonals go
             // over wide ones, then the wide cross, then the narrow cross.
             p.fillRect(a, QColor(1, 33, 105));
             p.setPen(QPen(white, 5));
             p.drawLine(a.topLeft(), a.bottomRight());
             p.drawLine(a.bottomLeft(), a.topRight());
             p.setPen(QPen(red, 2));
             p.drawLine(a.topLeft(), a.bottomRight());
             p.drawLine(a.bottomLeft(), a.topRight());
             cross(p, a, white, 8, a.center().x());
             cross(p, a, red, 4, a.center().x());
         }},
    };
    return list;
}

// One frame of the waving flag: every column shaded by a wave of the given phase.
QImage waving(const Design& design, int phase) {
    // Each column's brightness follows one period of a sine across the width. The factor ranges
    // from 88 to 112, and QColor::darker lightens below 100. For example, with phase 1 the shift
    // is 12 columns, and x = 0 gives sin(2π/3) ≈ 0.87, so factor 110.
    QImage flat(frameSize, QImage::Format_RGB32);
    QPainter painter(&flat);
    design.draw(painter, flat.rect());
    painter.end();
    QImage frame = flat.copy();
    for (int x = 0; x < frame.width(); ++x) {
        const double wave =
            std::sin((x + phase * frame.width() / double(frameCount)) * 2 * M_PI / frame.width());
        const int factor = 100 + static_cast<int>(12 * wave);
        for (int y = 0; y < frame.height(); ++y)
            frame.setPixel(x, y, QColor(flat.pixel(x, y)).darker(factor).rgb());
    }
    return frame;
}

bool writeFlag(const Design& design, const QString& folder) {
    std::vector<QImage> frames;
    for (int phase = 0; phase < frameCount; ++phase)
        frames.push_back(waving(design, phase));
    // In an 8-bit indexed image, pixel() answers the palette colour. The transparent colour is
    // taken from the top-left pixel with the alpha byte masked off.
    const QImage strip = picture::joinFrames(frames).convertToFormat(
        QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    TFlagFileData data;
    data.creator1 = creator;
    data.creator2 = creator;
    data.transparentColour = strip.pixel(0, 0) & 0xFFFFFF;
    data.frameCount = frameCount;
    data.gif = true;
    data.picture = picture::encodeGif(strip);
    const QString country = QString::fromUtf8(design.country);
    // The && means the file is written only when the GIF encoding produced bytes.
    return !data.picture.isEmpty() &&
           platform::saveFileAtomically(folder + QLatin1Char('/') +
                                            TFlagProc::flagFileNameOf(country),
                                        FlagFile::serialize(data));
}

} // namespace

// The offscreen platform must be set before the application object is built. The first failure
// ends the run with 1, and flags written before it stay.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: starterflags <flags folder>\n";
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (const Design& design : designs()) {
        if (!writeFlag(design, folder)) {
            std::cerr << "starterflags: cannot write the flag of " << design.country << '\n';
            return 1;
        }
    }
    return 0;
}
