#include "ShownMdiTitle.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMdiSubWindow>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionTitleBar>

namespace testsupport {
namespace {

// The application's style, which keeps the title that it draws in a title
// bar: as the style does, the title the frame hands it, in bold, elided 14
// pixels short of the bar's label.
class TitleRecorder : public QProxyStyle {
public:
    TitleRecorder() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        if (const auto* bar = qstyleoption_cast<const QStyleOptionTitleBar*>(option);
            bar && control == CC_TitleBar) {
            const QRect label = proxy()->subControlRect(control, bar, SC_TitleBarLabel, widget);
            QFont bold = painter->font();
            bold.setBold(true);
            shown = QFontMetrics(bold).elidedText(bar->text, Qt::ElideRight, label.width() - 14);
        }
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

    mutable QString shown;
};

} // namespace

QString ShownMdiTitle(QMdiSubWindow& frame) {
    TitleRecorder recorder;
    frame.setStyle(&recorder);
    frame.grab();
    frame.setStyle(nullptr);
    return recorder.shown;
}

} // namespace testsupport
