#pragma once

#include <QPixmap>
#include <vector>

// The pictures of the scores 0 to the highest score shown, cut from the digit
// strip of the resource library (resource picture 11: ten cells 0 to 9).
class TScoreBitmaps {
public:
    // Without the resource library there are no pictures.
    explicit TScoreBitmaps(int highestScore);

    bool empty() const { return pictures_.empty(); }
    int DigitWidth() const { return digitWidth_; }
    // Two digit cells, three when the highest score is 100 or more, leading
    // zeros kept; a null picture without the strip or for a score below 0.
    QPixmap Picture(int score) const;
    int Count() const { return static_cast<int>(pictures_.size()); }

private:
    QPixmap strip_;
    int digitWidth_ = 0;
    int digits_ = 2;
    std::vector<QPixmap> pictures_;
};
