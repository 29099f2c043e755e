#pragma once

#include <QString>

class QLineEdit;
class TLangMgr;

// What a line edit refused: the characters the league's code page lacks
// and, where more than one character came in at once (a paste, a drop), the
// text refused whole; the language text naming the characters and what to
// type instead, where the field has one of its own (0: text 63670).
struct TRefusal {
    QString characters;
    QString pasted;
    int charactersText = 0;
};

// Shows the tip naming what `edit` refused, in the words of language text
// 63670, below a line naming the edit's field by its label, and by its page
// too where another field of the window bears the same label. The tip shows
// as the key is refused, without frame, title bar or task-bar entry, beside
// the field on the first side where it keeps within the screen and covers
// none of the window's buttons and other fields. It never takes the
// keyboard: what the user goes on typing reaches the field, and Escape
// closes the tip alone, not the dialog. A window shows one such tip at most:
// what the same field refuses while it shows joins it, each character and
// paste named once, and a refusal of another field replaces it. It goes when
// its OK button is clicked and when the field is hidden: the page or the tab
// changes, the dialog closes.
void TellRefusal(QLineEdit& edit, const TLangMgr& langMgr, const TRefusal& refusal);
