#include "WindowMenuEntry.h"

#include "AsTyped.h"

namespace {

constexpr qsizetype lastKeyedEntry = 9;

} // namespace

QString WindowMenuEntry(qsizetype number, const QString& title) {
    // A window title reads no shortcut: all of it shows as it is.
    const QString shown = astyped::caption(astyped::shownWindowTitle(title));
    return number <= lastKeyedEntry ? QStringLiteral("&%1 %2").arg(number).arg(shown)
                                    : QStringLiteral("%1 %2").arg(number).arg(shown);
}
