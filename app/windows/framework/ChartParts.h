#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include <cstdint>

// One category of a chart: its label and how it is written. When Extra
// holds a text, the category's value label reads "<value> <first extra>".
// Windows that speak of a home and an exempt flag set Bold and Italic.
struct TChaine {
    QString Text;
    QStringList Extra;
    std::uint8_t Bold = 0;
    std::uint8_t Italic = 0;
};

// In: Left and Top, the chart's top-left corner. Out: the outer corner as
// given, the plot's top-left corner, the plot's right edge and the lowest
// row the chart used, category labels included.
struct TChartArea {
    std::int32_t OuterLeft = 0;
    std::int32_t OuterTop = 0;
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
};

// Spacing and scale of the axes; the chart may widen both steps.
struct TAxe {
    std::int32_t YIncrement = 10; // value step between two grid lines
    double XStep = 10.0;          // pixels per category
    double YScale = 10.0;         // pixels per value unit
    // Integer charts: the value axis reaches the next multiple of the step.
    std::uint8_t RoundUpMaximum = 1;
};

// Fonts and colours of the value labels and the axis texts.
struct TLegende {
    TLegende();
    // The font's name and size, then exactly the given styles.
    static void SetFont(QFont& font, const QString& name, int points, bool bold, bool italic,
                        bool underline, bool strikeOut);

    QFont ValueFont;
    QFont AxisFont;
    std::uint8_t ShowValues = 1;
    // Each category's share of the total above its value (integer charts).
    std::uint8_t ShowPercent = 0;
    QColor MinColor = Qt::black;
    QColor MaxColor = Qt::black;
};
