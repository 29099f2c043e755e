#pragma once

#include <QStringList>

class QWidget;

namespace testsupport {

// The texts of a window that a user sees cut: its title, when the window is
// too narrow for the title bar to show it whole; every visible label,
// button, check box and radio button narrower (or, wrapped, lower) than its
// text needs; every label that shows its text cut short with an ellipsis
// (the whole text in its tip); every editable drop-down list whose edit
// field reaches past the place its style gives it; every column of a list,
// tree or table narrower than its header or its widest cell, and every item
// of a list or of a tree without header wider than the view. Each entry
// names the control, its text and the width it has against the width it
// needs.
QStringList ClippedTexts(const QWidget& window);

} // namespace testsupport
