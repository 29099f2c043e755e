#pragma once

#include <QFileDialog>

class TLangMgr;

// A save dialog whose answer is the file the user named, as he named it: a
// name typed with a leading ":" (which Qt would read as one of its own
// resources, outside any folder) is his own file in the folder shown, and the
// overwrite question asks about that file; a name the system cannot take
// whole is refused with a box naming it (text 63655), and the dialog stays up
// for another.
class TSaveNameDialog : public QFileDialog {
public:
    TSaveNameDialog(QWidget* parent, const TLangMgr& langMgr);

    void accept() override;

private:
    const TLangMgr& langMgr_;
};
