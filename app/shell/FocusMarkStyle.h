#pragma once

#include <QProxyStyle>

// The program's style: the application's own, except that a button, check
// box or radio button with the keyboard focus always shows its focus mark.
// Qt's styles draw it only once a key has moved the focus in the window, so
// a keyboard user could not see where Enter or Space would act in a dialog
// just opened or after a click.
class TFocusMarkStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};
