#pragma once

#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>

namespace platform {
class TCanvas;
}

// Text output that follows the language library: a page begun for a Unicode
// language draws its texts as they are; otherwise they are drawn as their
// 8-bit (ANSI) form shows them, characters the code page lacks as '?'.
// The canvas font's character set tells which (set by TFenetreMDI.BeginPage).
namespace canvastext {
constexpr std::uint8_t DefaultCharset = 1;
constexpr std::uint8_t UnicodeCharset = 161;
} // namespace canvastext

// The text as the canvas shows it.
QString CanvasTextAsDrawn(const platform::TCanvas& canvas, const QString& text);
void CanvasTextOut(platform::TCanvas& canvas, int x, int y, const QString& text);
void CanvasTextRect(platform::TCanvas& canvas, const QRect& rectangle, int x, int y,
                    const QString& text);
QSize CanvasTextExtent(platform::TCanvas& canvas, const QString& text);
int CanvasTextWidth(platform::TCanvas& canvas, const QString& text);
int CanvasTextHeight(platform::TCanvas& canvas, const QString& text);
