#pragma once

#include "DlgForm.h"

#include <QStringList>

// A yes/no question over a text of several paragraphs.
class TFormMessageRichEdit : public TDlgForm {
public:
    TFormMessageRichEdit(QWidget* owner, const TLangMgr& langMgr, const QStringList& paragraphs);
};
