#include "Canvas.h"
#include "TableWindowFixture.h"
#include "TestPaths.h"
#include "windows/team/StatistiquesEquipe.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <vector>

namespace tabletest {
namespace {

// A page that keeps the texts drawn on it with the rows their letters take.
class TextRecorder : public QPaintDevice {
public:
    struct Text {
        QString text;
        int top;
        int bottom;
    };

    QPaintEngine* paintEngine() const override { return &engine_; }
    const std::vector<Text>& Texts() const { return engine_.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return 2000;
        case PdmHeight:
            return 4000;
        case PdmWidthMM:
            return 2000 * 254 / 960;
        case PdmHeightMM:
            return 4000 * 254 / 960;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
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

private:
    class Engine : public QPaintEngine {
    public:
        Engine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice* device) override {
            device_ = device;
            return true;
        }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& state) override {
            if (state.state() & DirtyTransform)
                transform_ = state.transform();
        }
        // Only the texts count.
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        void drawTextItem(const QPointF& point, const QTextItem& item) override {
            const QFontMetrics metrics(item.font(), device_);
            const int baseline = int(transform_.map(point).y());
            texts.push_back(
                {item.text(), baseline - metrics.ascent(), baseline + metrics.descent()});
        }
        Type type() const override { return User; }

        std::vector<Text> texts;

    private:
        QPaintDevice* device_ = nullptr;
        QTransform transform_;
    };
    mutable Engine engine_;
};

using TeamCaptionTest = TableWindowTest;

// The caption of the attack and defence ranking progressions: the first
// entry under the title of the caption leaves its letters whole.
TEST_F(TeamCaptionTest, TheFirstEntryOfTheGoalsCaptionStaysClearOfItsTitle) {
    auto league = OpenFile(testsupport::programDir() + "/sample/es-2025-26.chp");
    ASSERT_TRUE(league);
    for (const int page : {8, 9}) {
        auto& window = static_cast<TStatistiquesEquipe&>(
            MakeWindow(CreateTeamStatisticsWindow, *league, {page, 1, 0, 1, 0, 1}));
        TextRecorder recorder;
        {
            QPainter painter(&recorder);
            platform::TCanvas canvas(painter);
            window.PrintCanvas(canvas);
        }
        const QString title = window.Language().GetString(page == 8 ? 30804 : 30805);
        const QString first = window.Language().GetString(30806);
        const std::vector<TextRecorder::Text>& texts = recorder.Texts();
        const auto find = [&](const QString& text) {
            return std::find_if(texts.begin(), texts.end(),
                                [&](const TextRecorder::Text& t) { return t.text == text; });
        };
        const auto caption = find(title);
        const auto entry = find(first);
        ASSERT_NE(caption, texts.end()) << page;
        ASSERT_NE(entry, texts.end()) << page;
        EXPECT_GE(entry->top, caption->bottom) << page;
    }
}

} // namespace
} // namespace tabletest
