#pragma once

#include <QString>

class QWidget;
class TLangMgr;

// The file dialogs of the editors' XML buttons (filter text 17064) and the
// error shown when a document could not be written.
namespace xmlfiledialogs {

// The file the user chose to write, proposed under `proposed`; empty when he
// cancelled.
QString AskSaveXml(QWidget* parent, const TLangMgr& langMgr, const QString& proposed);
// The file the user chose to read, starting in `folder`; empty when he
// cancelled.
QString AskOpenXml(QWidget* parent, const TLangMgr& langMgr, const QString& folder);
// Text 15061 naming the file, in an error box.
void ShowNotWritten(const TLangMgr& langMgr, const QString& file);

} // namespace xmlfiledialogs
