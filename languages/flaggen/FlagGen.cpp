// Draws the two pictures of a language library as BMP files:
//   languageflaggen <gr|uk|es|pt|fr|de> <FLAGLANGUAGE.bmp> <FLAGCHECKLANGUAGE.bmp>
// The flag is 21 x 14 pixels. The check strip (48 x 11) holds three 16 x 11
// cells for the language menu item: the flag, the flag checked (framed) and
// the flag greyed.
#include <iostream>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <string>

namespace {

constexpr QSize flagSize(21, 14);
constexpr QSize cellSize(16, 11);
constexpr int cellCount = 3;

// Splits area into one band per colour in the given order, with integer division spreading the
// remainder so the bands tile it exactly; for a height of 14 and three colours the rows are 0-3,
// 4-8 and 9-13.
void stripes(QPainter& painter, const QRect& area, std::initializer_list<QColor> colours,
             Qt::Orientation orientation) {
    const int count = static_cast<int>(colours.size());
    int index = 0;
    for (const QColor& colour : colours) {
        QRect band = area;
        // Horizontal bands are stacked down the flag, so the height is divided; Vertical divides
        // the width.
        if (orientation == Qt::Horizontal) {
            band.setTop(area.top() + area.height() * index / count);
            band.setBottom(area.top() + area.height() * (index + 1) / count - 1);
        } else {
            band.setLeft(area.left() + area.width() * index / count);
            band.setRight(area.left() + area.width() * (index + 1) / count - 1);
        }
        painter.fillRect(band, colour);
        ++index;
    }
}

// Fills area with the flag of the given code; an unknown code returns false before anything is
// painted.
bool drawFlag(QPainter& painter, const QRect& area, const std::string& country) {
    const QColor blue(0, 56, 168), white(Qt::white), red(206, 17, 38);
    if (country == "fr") {
        stripes(painter, area, {blue, white, red}, Qt::Vertical);
    } else if (country == "de") {
        stripes(painter, area, {Qt::black, QColor(221, 0, 0), QColor(255, 206, 0)}, Qt::Horizontal);
    } else if (country == "es") {
        const QColor yellow(255, 196, 0);
        // Repeating yellow makes the middle band twice as tall as each red one.
        stripes(painter, area, {red, yellow, yellow, red}, Qt::Horizontal);
    } else if (country == "pt") {
        painter.fillRect(area, red);
        // The green part takes two fifths of the width: 8 of the flag's 21 columns.
        painter.fillRect(QRect(area.topLeft(), QSize(area.width() * 2 / 5, area.height())),
                         QColor(0, 102, 0));
    } else if (country == "gr") {
        const QColor greekBlue(13, 94, 175);
        stripes(painter, area,
                {greekBlue, white, greekBlue, white, greekBlue, white, greekBlue, white, greekBlue},
                Qt::Horizontal);
        // For the 14-pixel flag the square canton is 7 x 7, and its one-pixel white cross runs
        // through its row and column 3.
        const QRect canton(area.topLeft(), QSize(area.height() * 5 / 9, area.height() * 5 / 9));
        painter.fillRect(canton, greekBlue);
        painter.fillRect(QRect(canton.left(), canton.center().y(), canton.width(), 1), white);
        painter.fillRect(QRect(canton.center().x(), canton.top(), 1, canton.height()), white);
    } else if (country == "uk") {
        painter.fillRect(area, QColor(1, 33, 105));
        // Each diagonal is drawn wide in white, then narrow in red on top, so the red lines get
        // white edges; the upright cross is drawn last and covers both.
        painter.setPen(QPen(white, 3));
        painter.drawLine(area.topLeft(), area.bottomRight());
        painter.drawLine(area.bottomLeft(), area.topRight());
        painter.setPen(QPen(red, 1));
        painter.drawLine(area.topLeft(), area.bottomRight());
        painter.drawLine(area.bottomLeft(), area.topRight());
        // On a 14-pixel height the centre row is 6, so the white band spans rows 4-8 and the red
        // band rows 5-7.
        painter.fillRect(QRect(area.left(), area.center().y() - 2, area.width(), 5), white);
        painter.fillRect(QRect(area.center().x() - 2, area.top(), 5, area.height()), white);
        painter.fillRect(QRect(area.left(), area.center().y() - 1, area.width(), 3), red);
        painter.fillRect(QRect(area.center().x() - 1, area.top(), 3, area.height()), red);
    } else {
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Exit code 2 means wrong usage; 1 means an unknown code or a picture that could not be
    // written.
    if (argc != 4) {
        std::cerr << "usage: languageflaggen <gr|uk|es|pt|fr|de> <flag.bmp> <check.bmp>\n";
        return 2;
    }
    const std::string country = argv[1];

    QImage flag(flagSize, QImage::Format_RGB32);
    QPainter flagPainter(&flag);
    // The code is checked on the full flag before the strip is drawn, so an unknown code writes no
    // file.
    if (!drawFlag(flagPainter, flag.rect(), country)) {
        std::cerr << "unknown flag " << country << '\n';
        return 1;
    }
    flagPainter.end();

    QImage strip(QSize(cellSize.width() * cellCount, cellSize.height()), QImage::Format_RGB32);
    strip.fill(Qt::white);
    QPainter stripPainter(&strip);
    for (int cell = 0; cell < cellCount; ++cell)
        drawFlag(stripPainter, QRect(QPoint(cell * cellSize.width(), 0), cellSize), country);
    stripPainter.setPen(Qt::black);
    // One pixel is taken off each side because a one-pixel-pen rectangle covers one pixel beyond
    // its size, which keeps the frame inside columns 16-31.
    stripPainter.drawRect(QRect(QPoint(cellSize.width(), 0), cellSize - QSize(1, 1)));
    // Painting is ended before the pixels are read back and rewritten directly.
    stripPainter.end();
    const QRect greyed(QPoint(2 * cellSize.width(), 0), cellSize);
    for (int y = greyed.top(); y <= greyed.bottom(); ++y) {
        for (int x = greyed.left(); x <= greyed.right(); ++x) {
            // Halving the grey and adding 128 keeps the cell pale: black becomes 128 and white
            // 255.
            const int grey = 128 + qGray(strip.pixel(x, y)) / 2;
            strip.setPixel(x, y, qRgb(grey, grey, grey));
        }
    }

    // The flag is saved first, so a failure on the strip still leaves a flag file behind.
    if (!flag.save(QString::fromLocal8Bit(argv[2]), "BMP") ||
        !strip.save(QString::fromLocal8Bit(argv[3]), "BMP")) {
        std::cerr << "cannot write the pictures\n";
        return 1;
    }
    return 0;
}
