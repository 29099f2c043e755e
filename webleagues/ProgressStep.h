#pragma once

#include <QPixmap>

class QLabel;

// The pictures of a step of a progress area: running, done, failed.
struct TStepPictures {
    QPixmap running;
    QPixmap done;
    QPixmap failed;

    // Bitmaps 282, 281 and 280 of the resource library; empty when missing.
    static TStepPictures load();
};

// One step row of a progress area: its picture and its label, either may be
// null. A running step shows its label in bold.
class TProgressStep {
public:
    TProgressStep(QLabel* image, QLabel* label, const TStepPictures& pictures)
        : image_(image), label_(label), pictures_(pictures) {}

    void begin() const;
    void end(bool succeeded) const;
    void fail() const;

private:
    void show(const QPixmap& picture) const;
    void setBold(bool bold) const;

    QLabel* image_;
    QLabel* label_;
    const TStepPictures& pictures_;
};
