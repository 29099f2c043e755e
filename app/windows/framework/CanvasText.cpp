/*
 * Wraps the canvas text calls so that each one draws or measures the text exactly as the page will
 * show it. CanvasTextAsDrawn returns the text unchanged on a Unicode-charset canvas or when the
 * text is pure ASCII. Otherwise it sends the text through the 8-bit code page and back, and every
 * output and measuring call uses that result.
 */
#include "CanvasText.h"

#include "Canvas.h"
#include "CodePage.h"

QString CanvasTextAsDrawn(const platform::TCanvas& canvas, const QString& text) {
    if (canvas.Charset() == canvastext::UnicodeCharset || platform::isAscii(text))
        return text;
    // Widths are measured on the text after this round trip, so they match the characters that are
    // actually drawn.
    return platform::fromAnsi(platform::toAnsi(text));
}

void CanvasTextOut(platform::TCanvas& canvas, int x, int y, const QString& text) {
    canvas.TextOut(x, y, CanvasTextAsDrawn(canvas, text));
}

void CanvasTextRect(platform::TCanvas& canvas, const QRect& rectangle, int x, int y,
                    const QString& text) {
    canvas.TextRect(rectangle, x, y, CanvasTextAsDrawn(canvas, text));
}

QSize CanvasTextExtent(platform::TCanvas& canvas, const QString& text) {
    return canvas.TextExtent(CanvasTextAsDrawn(canvas, text));
}

int CanvasTextWidth(platform::TCanvas& canvas, const QString& text) {
    return canvas.TextWidth(CanvasTextAsDrawn(canvas, text));
}

// The height is the font's, whatever the text.
int CanvasTextHeight(platform::TCanvas& canvas, const QString& text) {
    return canvas.TextHeight(text);
}
