#include "TitleFit.h"

#include <QApplication>
#include <QFontMetrics>
#include <QString>

namespace {

// The icon at the left, minimise, maximise and close at the right, and the
// margins between them.
constexpr int titleBarFurniture = 128;

} // namespace

int TitleBarWidth(const QString& title) {
    if (title.isEmpty())
        return 0;
    // Title bars are drawn in about the desktop's font, bold.
    QFont font = QApplication::font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + titleBarFurniture;
}
