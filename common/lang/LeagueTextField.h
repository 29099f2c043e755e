#pragma once

#include <functional>
#include <QString>

class QLineEdit;
class TLangMgr;

// The line edits whose texts a league file keeps: the file writes them in
// its 8-bit code page, which lacks most scripts. An edit that would bring in
// characters the page cannot hold is refused, and a box of the language
// manager's texts names those characters, rather than letting them turn
// into "?" on the way into the league. `stored` gives the text as the league
// keeps it (a country shown translated is kept as the dictionary's own
// name); without it, the text itself. A validator the edit already has
// still judges the edits after this one.
void HoldToLeagueCodePage(QLineEdit& edit, const TLangMgr& langMgr,
                          std::function<QString(const QString&)> stored = {});
