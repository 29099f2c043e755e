/*
 * Makes buttons with keyboard focus draw their focus mark by faking the keyboard-focus-change
 * state on a copy of their style option.
 */
#include "FocusMarkStyle.h"

#include <QStyleOption>

void TFocusMarkStyle::drawControl(ControlElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    // Options that are not buttons, and buttons without focus, are drawn unchanged.
    if (!button || !(button->state & State_HasFocus)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    QStyleOptionButton focused = *button;
    // The flag is set only on the copy, so the caller's option is left untouched.
    focused.state |= State_KeyboardFocusChange;
    QProxyStyle::drawControl(element, &focused, painter, widget);
}
