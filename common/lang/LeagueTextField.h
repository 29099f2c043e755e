#pragma once

#include <functional>
#include <QString>

class QLineEdit;
class TLangMgr;

// How a field keeps its text where that is not the text as typed.
struct TKeptText {
    // The text as the league keeps it (a country shown translated is kept as
    // the dictionary's own name); without it, the text itself.
    std::function<QString(const QString&)> stored;
    // Whether a text the league cannot keep is on its way to one it can (the
    // first letters of a known country name): let through while typing, and
    // told by KeptOrTold should it stay so.
    std::function<bool(const QString&)> underway;
    // The language text naming the characters refused ("%s") and what to
    // type instead; 0 for the common one.
    int refusalText = 0;
    // The most characters the league keeps of the stored text (0: no limit):
    // an edit past it is refused, but for a text underway, and the box of
    // text `tooLongText` tells so.
    qsizetype storedLength = 0;
    int tooLongText = 0;
};

// The line edits whose texts a league file keeps: the file writes them in
// its 8-bit code page, which lacks most scripts. An edit that would bring in
// characters the page cannot hold is refused, and a box of the language
// manager's texts names those characters, rather than letting them turn
// into "?" on the way into the league. A validator the edit already has
// still judges the edits after this one.
void HoldToLeagueCodePage(QLineEdit& edit, const TLangMgr& langMgr, TKeptText kept = {});

// Whether the league can keep the text of an edit held so as it stands;
// where it cannot (a text left on its way to another), the box names its
// characters as for a refused key, and the answer is false.
bool KeptOrTold(QLineEdit& edit);

// Where the user leaves the page of an edit held so that holds a name, or
// confirms: the edit's text loses the blanks before and after it
// (WithoutOuterBlanks); a name then empty is refused as empty, and one the
// league cannot keep as KeptOrTold refuses it, the box telling why; the
// answer is whether the name stands.
bool NameKeptOrTold(QLineEdit& edit);
