#pragma once

#include <QString>

class QLabel;

// What a widget shows of the text it was given, read by Qt's own rules, to
// compare with what the user typed.
namespace testsupport {

// A caption of a menu item, button, check box, radio button, group box or
// tab: "&&" shows "&", a single "&" marks the next letter and shows nothing.
QString shownCaption(const QString& caption);
// Whether the caption takes a shortcut key of its own (a single "&").
bool takesShortcut(const QString& caption);
// A tool tip: Qt renders what looks like markup as markup.
QString shownToolTip(const QString& toolTip);
// A label: markup when it is set to rich text or, by default, looks like it.
QString shownLabel(const QLabel& label);
// A window title, as Qt hands it to the window system: a lone "[*]" marks
// the place of the modified mark and shows nothing in a window not modified.
QString shownWindowTitle(const QString& title);

} // namespace testsupport
