#pragma once

#include <QDialog>

class QProgressBar;

// The progress window of the data folder scan: one bar filling a small
// dialog-bordered window centred on the screen; the scan sets the bar and
// the caption.
class TFormProgress : public QDialog {
public:
    explicit TFormProgress(QWidget* applicationWindow);

    void setMaximum(int maximum);
    void stepIt();
    int position() const;

private:
    QProgressBar* bar_;
};
