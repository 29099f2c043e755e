#pragma once

#include "LeagueXmlOutput.h"

#include <QString>
#include <vector>

class QWidget;
class TLangMgr;

// The file dialogs of the editors' XML and picture buttons, and the error
// shown when a file could not be written.
namespace editorfiledialogs {

// The file dialogs answer no name that cannot be opened for its bytes that
// are no UTF-8: the user is told, and the answer is empty. The save dialogs
// answer the file the user named, a name with a leading ":" too, and refuse
// one past the system's limits naming it (TSaveNameDialog).
// The file the user chose to write, proposed under `proposed`; empty when he
// cancelled.
QString AskSaveXml(QWidget* parent, const TLangMgr& langMgr, const QString& proposed);
// The file the user chose to read, starting in `folder`; empty when he
// cancelled.
QString AskOpenXml(QWidget* parent, const TLangMgr& langMgr, const QString& folder);
// The file the user chose to read under one of the "description|pattern"
// pairs of `pairs`; empty when he cancelled.
QString AskOpenFile(QWidget* parent, const TLangMgr& langMgr, const QString& pairs);
// The file the user chose to write under one of the "description|pattern"
// pairs of `pairs`, proposed under `proposed`; `chosenPair` is the pair he
// chose, from 1. Empty when he cancelled.
QString AskSaveFile(QWidget* parent, const TLangMgr& langMgr, const QString& pairs,
                    const QString& proposed, int& chosenPair);
// Text 15061 naming the file, in an error box.
void ShowNotWritten(const TLangMgr& langMgr, const QString& file);
// After an XML document was saved as `file`: text 15061 when it was not
// written; otherwise one error box for each file it could not name beside
// it, refused by the regular-file gate (text 63530, or 63580 with the limit).
void ShowXmlSaved(const TLangMgr& langMgr, const QString& file, bool written,
                  const std::vector<data::LeagueXmlOutput::RefusedCopy>& refusedCopies);

} // namespace editorfiledialogs
