#pragma once

class QWidget;

// A dialog whose controls stand at fixed places, laid out for a smaller font
// than the one it shows, grown as a whole so that every label, button and
// check box has room for its text in the dialog's font: places and sizes are
// widened (and heightened) by one factor, so that rows and columns stay
// aligned. List columns narrower than their texts are widened. A dialog laid
// out by a layout, or whose texts fit, is left as it is.
void FitToTexts(QWidget& dialog);
