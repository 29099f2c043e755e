/*
 * Acts as a paint device whose engine ignores all drawing except text: each text item is stored
 * with a box, mapped through the painter's current transform and measured with the item's font on
 * this device.
 */
#include "TextRecorder.h"

#include <QFontMetrics>
#include <QPainterPath>

namespace testsupport {

namespace {

constexpr int pageWidth = 2000;
constexpr int pageHeight = 4000;
constexpr int dpi = 96;

} // namespace

int TextRecorder::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmWidth:
        return pageWidth;
    case PdmHeight:
        return pageHeight;
    case PdmWidthMM:
        // Millimetres come from pixels at 96 dpi: 2000 * 254 / 960 gives 529 with integer
        // division, and the height gives 1058.
        return pageWidth * 254 / (dpi * 10);
    case PdmHeightMM:
        return pageHeight * 254 / (dpi * 10);
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return dpi;
    case PdmDepth:
        return 32;
    case PdmNumColors:
        return 0x7fffffff;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(QPaintDevice::devicePixelRatioFScale());
    default:
        return 0;
    }
}

bool TextRecorder::Engine::begin(QPaintDevice* device) {
    device_ = device;
    return true;
}

void TextRecorder::Engine::updateState(const QPaintEngineState& state) {
    // Only the transform is tracked, since only text positions are recorded and they depend on it.
    if (state.state() & DirtyTransform)
        transform_ = state.transform();
}

void TextRecorder::Engine::drawTextItem(const QPointF& point, const QTextItem& item) {
    const QFontMetrics metrics(item.font(), device_);
    const QPoint start = transform_.map(point).toPoint();
    // The box runs from the mapped baseline point up by the ascent and down by the descent, across
    // the text's advance.
    texts.push_back({item.text(), start.x(), start.x() + metrics.horizontalAdvance(item.text()),
                     start.y() - metrics.ascent(), start.y() + metrics.descent()});
}

} // namespace testsupport
