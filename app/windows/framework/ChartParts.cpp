/*
 * Gives every new legend bold italic Arial at 10 points for both fonts. SetFont replaces a font's
 * family, size and all four styles in one call, so earlier styles never carry over.
 */
#include "ChartParts.h"

namespace {
const QString DefaultFontName = QStringLiteral("Arial");
constexpr int DefaultFontPoints = 10;
} // namespace

TLegende::TLegende() {
    SetFont(ValueFont, DefaultFontName, DefaultFontPoints, true, true, false, false);
    SetFont(AxisFont, DefaultFontName, DefaultFontPoints, true, true, false, false);
}

void TLegende::SetFont(QFont& font, const QString& name, int points, bool bold, bool italic,
                       bool underline, bool strikeOut) {
    font.setFamily(name);
    font.setPointSize(points);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikeOut);
}
