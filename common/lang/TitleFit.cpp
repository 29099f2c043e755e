#include "TitleFit.h"

#include <QApplication>
#include <QFontMetrics>
#include <QString>

namespace {

// The icon at the left, minimise, maximise and close at the right, and the
// margins between them.
constexpr int titleBarFurniture = 128;
// Above and below the title's text in the title bar, and the borders.
constexpr int frameMargins = 24;

QFont titleBarFont() {
    // Title bars are drawn in about the desktop's font, bold.
    QFont font = QApplication::font();
    font.setBold(true);
    return font;
}

} // namespace

int TitleBarWidth(const QString& title) {
    if (title.isEmpty())
        return 0;
    return QFontMetrics(titleBarFont()).horizontalAdvance(title) + titleBarFurniture;
}

int WindowFrameHeight() {
    return QFontMetrics(titleBarFont()).height() + frameMargins;
}
