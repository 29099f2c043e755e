#pragma once

#include <QFileDialog>

class TLangMgr;

// The data folder picker: a folder dialog that opens at the given folder, or
// at the home folder when that one cannot be opened.
class TFormSelectFolder : public QFileDialog {
public:
    TFormSelectFolder(QWidget* owner, const TLangMgr& langMgr, const QString& startFolder);

    // The chosen folder, ending in "/".
    QString chosenFolder() const;
};
