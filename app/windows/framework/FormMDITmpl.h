#pragma once

#include "FenetreMDI.h"

class QMdiSubWindow;
class QScrollArea;
class QTimer;
class TPaintBox;

// The form every statistics window derives from: the window base with its
// paint surface, which fills the window and scrolls over the page. The
// screen paint measures and draws the current page through PrintCanvas;
// EndPage ends every page. Windows with animated pages override the
// animation steps.
class TFormMDITmpl : public TFenetreMDI {
public:
    TFormMDITmpl(const TWindowServices& services, int kind, QWidget* parent = nullptr);
    ~TFormMDITmpl() override;

    // The screen paint on a surface the size of the paint box: measures the
    // page when a layout is pending. The outputs call it before drawing into
    // a picture.
    void ZonePaintPaint() override;
    // The page is painted by the paint box, which the window's own update
    // does not reach through the scroll area.
    void ZonePaintInvalidate() override;
    void ZonePaintDblClick() { Relayout(); }
    void RefreshCaption() override;
    // The last call of every PrintCanvas: the footer on printers, else the
    // copyright line; then the scroll range of a measured page.
    void EndPage(TCanvas& canvas, int& x, int& y);
    // Fits the frame to the measured page, and widens it to show the whole
    // title; the workspace bounds both.
    void UpdateScrollRange();

    virtual void AnimationTimer() {}
    virtual int AnimationInterval() const { return 100; }
    // Enables or hides the window's popup items for the data present.
    virtual void UpdatePopupMenu() {}

    TPaintBox& ZonePaint() const { return *zonePaint_; }
    QTimer& AnimationClock() const { return *animationTimer_; }

private:
    void ScreenPaint(QPainter& painter);
    // The width of the frame whose title bar shows the whole title.
    static int TitleFrameWidth(const QMdiSubWindow& frame);

    QScrollArea* scrollArea_;
    TPaintBox* zonePaint_;
    QTimer* animationTimer_;
};
