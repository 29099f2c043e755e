#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QString>
#include <QTransform>

#include <vector>

namespace testsupport {

// A page of 2000 x 4000 pixels at 96 dpi that keeps the texts drawn on it,
// each with the columns and rows its letters take; nothing else is kept.
class TextRecorder : public QPaintDevice {
public:
    struct Text {
        QString text;
        int left;
        int right; // where the text's advance ends
        int top;
        int bottom;
    };

    QPaintEngine* paintEngine() const override { return &engine_; }
    const std::vector<Text>& Texts() const { return engine_.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine : public QPaintEngine {
    public:
        Engine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice* device) override;
        bool end() override { return true; }
        void updateState(const QPaintEngineState& state) override;
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        void drawTextItem(const QPointF& point, const QTextItem& item) override;
        Type type() const override { return User; }

        std::vector<Text> texts;

    private:
        QPaintDevice* device_ = nullptr;
        QTransform transform_;
    };
    mutable Engine engine_;
};

} // namespace testsupport
