#pragma once

class QDialog;

namespace testsupport {

// Presses Enter in a message box, as a user taking its preselected answer;
// a box that has none stays open and is closed without an answer, as by its
// title bar.
void AnswerByEnter(QDialog& box);

} // namespace testsupport
