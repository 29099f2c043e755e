#pragma once

#include <QString>

class QLabel;

// A text the user or a file gave (a team, league or country name, a file
// name) is shown exactly as typed in every widget: it never takes a "&" for a
// shortcut nor its tags for markup. Texts of the language tables keep their
// shortcuts: where one embeds a user's text, only the user's part goes
// through caption().
namespace astyped {

// For the captions that read "&" as a shortcut (menu items, buttons, check
// boxes, radio buttons, group box titles, tab titles): each "&" doubled.
QString caption(const QString& text);

// For a window title, which reads "[*]" as the place of the modified mark:
// each "[*]" doubled, which Qt shows as one.
QString windowTitle(const QString& text);
// The text of a title made by windowTitle(), as its window shows it: for the
// places that show a window's title elsewhere (a list of windows).
QString shownWindowTitle(const QString& title);

// A tool tip that shows its text as written, also one that looks like markup.
QString toolTip(const QString& text);

// Shows the text on the label as plain text.
void setLabel(QLabel& label, const QString& text);
void setLabel(QLabel* label, const QString& text);

} // namespace astyped
