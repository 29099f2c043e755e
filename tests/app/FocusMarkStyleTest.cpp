#include "shell/FocusMarkStyle.h"
#include "TestApplication.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

namespace {

// A control drawn in a window where no key has moved the focus yet (a
// dialog just opened, or a click), with or without the focus.
QImage drawn(const QStyle& style, QStyle::ControlElement element, bool focused) {
    QStyleOptionButton option;
    option.rect = QRect(0, 0, 90, 28);
    option.text = QStringLiteral("OK");
    option.state = QStyle::State_Enabled | QStyle::State_Active | QStyle::State_Raised;
    if (focused)
        option.state |= QStyle::State_HasFocus;
    QImage image(option.rect.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    style.drawControl(element, &option, &painter);
    return image;
}

// A focused button, check box or radio button shows its focus mark from the
// start, so that a keyboard user sees where Enter or Space will act.
TEST(FocusMarkStyle, AFocusedButtonShowsItsMarkBeforeAnyKey) {
    testsupport::ensureGuiApplication();
    const TFocusMarkStyle style;
    for (const auto element : {QStyle::CE_PushButton, QStyle::CE_CheckBox, QStyle::CE_RadioButton})
        EXPECT_NE(drawn(style, element, true), drawn(style, element, false)) << element;
}

} // namespace
