#include "FormMDITmpl.h"

#include "Canvas.h"
#include "windows/leaguedialogs/PaintBox.h"

#include "AsTyped.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int scrollStep = 4;
// The frame's title bar lies inside a border of this width; the styles draw
// its title within this margin of the label.
constexpr int titleBarBorder = 4;
constexpr int titleLabelMargin = 16;

// The paint box, which also relays its double clicks.
class TZonePaint : public TPaintBox {
public:
    TZonePaint(QWidget* parent, Painting painting, std::function<void()> doubleClick)
        : TPaintBox(parent, std::move(painting)), doubleClick_(std::move(doubleClick)) {}

protected:
    // Any double click on the paint box, whatever the button, runs the callback.
    void mouseDoubleClickEvent(QMouseEvent*) override { doubleClick_(); }

private:
    std::function<void()> doubleClick_;
};

} // namespace

TFormMDITmpl::TFormMDITmpl(const TWindowServices& services, int kind, QWidget* parent)
    : TFenetreMDI(services, kind, parent), scrollArea_(new QScrollArea(this)),
      zonePaint_(new TZonePaint(
          nullptr, [this](QPainter& painter) { ScreenPaint(painter); },
          [this] { ZonePaintDblClick(); })),
      animationTimer_(new QTimer(this)) {
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollArea_);
    // setWidget reparents the paint box, which was created without a parent; the scroll area owns
    // it from here on.
    scrollArea_->setWidget(zonePaint_);
    // Not resizable: the paint box keeps the page size UpdateScrollRange gives it, and the scroll
    // bars range over that size.
    scrollArea_->setWidgetResizable(false);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->horizontalScrollBar()->setSingleStep(scrollStep);
    scrollArea_->verticalScrollBar()->setSingleStep(scrollStep);
    zonePaint_->resize(1, 1);
    // The timer is connected here but not started.
    connect(animationTimer_, &QTimer::timeout, this, [this] { AnimationTimer(); });
}

TFormMDITmpl::~TFormMDITmpl() = default;

void TFormMDITmpl::ScreenPaint(QPainter& painter) {
    PaintingOnScreenFlag = true;
    {
        // The title is measured on a 1 by 1 scratch image, so measuring never draws through the
        // screen painter.
        QImage surface(1, 1, QImage::Format_RGB32);
        QPainter measuring(&surface);
        TCanvas canvas(measuring);
        MeasureTitle(canvas, Titre_Fenetre());
    }
    painter.fillRect(painter.viewport(), Qt::white);
    TCanvas canvas(painter);
    PrintCanvas(canvas);
    PaintingOnScreenFlag = false;
}

void TFormMDITmpl::ZonePaintPaint() {
    // The image is thrown away. The call exists for the measuring and frame fitting done while
    // PaintingOnScreenFlag is set. Sizes are floored at 1 so a zero-sized paint box still gives a
    // valid image.
    QImage surface(std::max(1, zonePaint_->width()), std::max(1, zonePaint_->height()),
                   QImage::Format_RGB32);
    QPainter painter(&surface);
    ScreenPaint(painter);
}

void TFormMDITmpl::ZonePaintInvalidate() {
    zonePaint_->update();
}

void TFormMDITmpl::RefreshCaption() {
    const QString title = Titre_Fenetre();
    setWindowTitle(astyped::windowTitle(title));
    QImage surface(1, 1, QImage::Format_RGB32);
    {
        QPainter measuring(&surface);
        TCanvas canvas(measuring);
        MeasureTitle(canvas, title);
    }
    UpdatePopupMenu();
    // The output commands are those of the window on top.
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (frame && frame->mdiArea() && frame->mdiArea()->currentSubWindow() == frame)
        UpdateCommands();
}

void TFormMDITmpl::EndPage(TCanvas& canvas, int& x, int& y) {
    if (Printing)
        DrawPageFooter(canvas, x, y);
    else
        DrawCopyright(canvas, x, y);
    UpdateScrollRange();
}

int TFormMDITmpl::TitleFrameWidth(const QMdiSubWindow& frame) {
    // The title bar's label as the frame lays it out, inside its border.
    const QStyle* style = frame.style();
    QStyleOptionTitleBar bar;
    bar.initFrom(&frame);
    bar.titleBarFlags = frame.windowFlags();
    bar.titleBarState = frame.windowState();
    bar.subControls = QStyle::SC_All;
    const int border =
        style->styleHint(QStyle::SH_TitleBar_NoBorder, &bar, &frame) ? 0 : titleBarBorder;
    bar.rect = QRect(border, border, frame.width() - 2 * border,
                     style->pixelMetric(QStyle::PM_TitleBarHeight, &bar, &frame));
    const int label =
        style->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarLabel, &frame).width();
    // The title is drawn in bold, a little inside the label's edges.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    // Frame width minus label width is what the frame spends outside the label; adding the bold
    // title's advance and the margin gives a width that fits the title. Example: a frame 400 wide
    // with a 300 label and a 150 title gives 400 - 300 + 150 + 16 = 266.
    return frame.width() - label +
           QFontMetrics(font).horizontalAdvance(astyped::shownWindowTitle(frame.windowTitle())) +
           titleLabelMargin;
}

void TFormMDITmpl::UpdateScrollRange() {
    // Fits only during a screen paint with a layout pending, never while printing.
    if (!LayoutPendingFlag || Printing || !PaintingOnScreenFlag)
        return;
    zonePaint_->resize(std::max(1, ContentWidth()), std::max(1, ContentHeight()));
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    // A maximized or minimized frame, or one outside a workspace, keeps its size; only the paint
    // box is resized.
    if (frame && !frame->isMaximized() && !frame->isMinimized() && frame->mdiArea()) {
        const QSize area = frame->mdiArea()->viewport()->size();
        const QSize decoration = frame->size() - frame->contentsRect().size();
        // Twice: scroll bars shown or hidden by the first fit change the second.
        for (int pass = 0; pass < 2; ++pass) {
            const int bars = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
            const int wished =
                std::max(ContentWidth() + decoration.width() +
                             (scrollArea_->verticalScrollBar()->isVisible() ? bars : 0),
                         TitleFrameWidth(*frame));
            const int high = ContentHeight() + decoration.height() +
                             (scrollArea_->horizontalScrollBar()->isVisible() ? bars : 0);
            // Each side is capped at the room between the frame's position and the workspace edge;
            // for example, an area 800 wide with the frame at x 600 allows at most 200.
            frame->resize(std::min(wished, area.width() - frame->x()),
                          std::min(high, area.height() - frame->y()));
        }
    }
    // Cleared even when the frame was not fitted, so later paints leave the sizes alone until a
    // layout is pending again.
    LayoutPendingFlag = false;
}
