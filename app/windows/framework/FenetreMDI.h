#pragma once

#include <QWidget>

#include <cstdint>

class QPainter;
class QString;

// The base of every statistics window, seen from the outputs of the main
// window (print, copy, picture, text, HTML and XML): a window draws its
// current page on any canvas and writes it to files. The outputs set the
// flags around a drawing and read the sizes that a measuring paint leaves.
class TFenetreMDI : public QWidget {
public:
    explicit TFenetreMDI(QWidget* parent = nullptr);

    // Set by the outputs around a drawing.
    bool printing = false;
    bool drawingPicture = false;
    // Set after an animated picture save: the screen page is laid out again.
    bool layoutPending = false;
    bool paintingOnScreen = false;

    // Left by a measuring paint, in pixels.
    std::int32_t contentWidth = 0;
    std::int32_t contentHeight = 0;
    std::int16_t lineHeight = 0;
    std::int16_t titleWidth = 0;
    std::int16_t titleHeight = 0;
    std::int16_t copyrightWidth = 0;
    std::int16_t copyrightHeight = 0;

    // Draws the current page; the printing and picture flags tell where.
    virtual void PrintCanvas(QPainter& canvas) = 0;
    virtual void SaveAsText(const QString& fileName);
    virtual void SaveAsHTML(const QString& fileName);
    virtual void SaveAsXML(const QString& fileName, int flag);

    // The scale of the canvas being drawn against the screen (1 on the screen).
    void SetPrintScale(double scale) { printScale_ = scale; }
    // The page margin: 10 pixels on the screen, scaled on a printer.
    int Margin() const;
    // A paint on a screen-sized canvas that only leaves the measured sizes.
    void ZonePaintPaint();

    // Brings the caption, the measured title lines, the popup menu and the
    // window's commands up to date.
    virtual void RefreshCaption() {}

    // Pages made of several pictures (animated pages) answer more than 1.
    virtual int AnimationFrameCount() const { return 1; }
    virtual void StopAnimation() {}
    virtual void StartAnimation() {}
    virtual void FirstAnimationFrame() {}
    virtual void NextAnimationFrame() {}

private:
    double printScale_ = 1.0;
};
