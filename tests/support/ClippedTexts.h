#pragma once

#include <QStringList>

class QWidget;

namespace testsupport {

// The texts of a window that a user sees cut: every visible label, button,
// check box and radio button narrower (or, wrapped, lower) than its text
// needs, and every column of a list, tree or table narrower than its
// header or its widest cell. Each entry names the control, its text and
// the width it has against the width it needs.
QStringList ClippedTexts(const QWidget& window);

} // namespace testsupport
